/*
 * Compares the built-in measurements with the model once and uses that one result twice: for the
 * CSV table, which goes through WriteTable, and for a summary of its root-mean-square differences.
 * The summary needs a translation installed in the core application to appear in another language
 * than German.
 */
#include "command/measurements_command.h"

#include "command/table_output.h"
#include "measurements/built_in_measurements.h"
#include "simulation/measurement_csv.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdio>

namespace {

QString Text(const char* source) {
    return QCoreApplication::translate("MeasurementsCommand", source);
}

// The numbers in the language's style, without grouping: "2,58" in German.
QString Summary(const MeasurementComparison& comparison, const QString& language) {
    // The `language` parameter shapes only the two decimal numbers; the wording follows the
    // installed translation, so callers should keep both in agreement.
    QLocale numbers(language);
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    return Text(QT_TRANSLATE_NOOP("MeasurementsCommand",
                                  "Modell gegen Messung (%1): %2 Positionen, mittlere "
                                  "quadratische Abweichung %3 Millibogensekunden; %4 "
                                  "Radialgeschwindigkeiten, mittlere quadratische Abweichung "
                                  "%5 km/s\n"))
        .arg(Text(QT_TRANSLATE_NOOP("MeasurementsCommand",
                                    "Gillessen et al. 2017, ApJ 837, 30, Tabelle 5")))
        .arg(comparison.positions.size())
        .arg(numbers.toString(comparison.positionRmsMas, 'f', 2))
        .arg(comparison.velocities.size())
        .arg(numbers.toString(comparison.velocityRmsKmS, 'f', 1));
}

void PrintOnStandardError(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

} // namespace

int WriteMeasurementComparison(const QString& outputPath, const QString& language) {
    const MeasurementComparison comparison = CompareWithModel(BuiltInMeasurements());
    const int status = WriteTable(
        outputPath, [&comparison](std::ostream& out) { WriteMeasurementCsv(out, comparison); });
    // The summary appears only after a complete table, and on standard error, so it never mixes
    // with CSV rows on standard output.
    if (status == 0)
        PrintOnStandardError(Summary(comparison, language));
    return status;
}
