#pragma once

// The lesson's state besides the model and the views' colours: what the commands tell a
// running revolution, and which of the controls that take turns it offers.

#include <string>

struct RunState {
    bool stopRequested = false;
    bool paused = false;
    // Whether the stop at today's date can still halt a run.
    bool dateStopArmed = true;
};

struct ControlOffers {
    bool titlePageShown = true;
    // The run panel offers "Pause" (and not "Weiter").
    bool pauseOffered = true;
    // The date panel's stop at today's date and its "Weiter": offered (shown), and
    // whether "Weiter" can be pressed.
    bool dateStopOffered = true;
    bool dateStopResumeOffered = true;
    bool dateStopResumeEnabled = false;
    // The date typed last named no day of the lesson's range.
    bool dateEntryRejected = false;
};

// The date fields' texts: day, month and year as plain whole numbers.
struct DateTexts {
    std::string day;
    std::string month;
    std::string year;
    bool operator==(const DateTexts&) const = default;
};
