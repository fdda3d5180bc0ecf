/*
 * Turns an MJD or a civil date into the date fields' decimal texts, and a date back into its noon
 * MJD.
 */
#include "lesson/date_texts.h"

#include <string>

DateTexts DateTextsOf(double mjd) {
    const CivilDate date = MJDToCivilDate(mjd);
    return DateTextsOf(date);
}

DateTexts DateTextsOf(const CivilDate& date) {
    return {std::to_string(date.day), std::to_string(date.month), std::to_string(date.year)};
}

double NoonMjdOf(const CivilDate& date) {
    return CivilDateToNoonMJD(date.day, date.month, date.year);
}
