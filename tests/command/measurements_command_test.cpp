// "orvani --measurements", the built program run with no display: one line per
// measurement with the model's value on the date standing for its epoch, and the
// root-mean-square differences on standard error. The measurements are read here from
// the committed tables; the error cases are in ephemeris_command_test.cpp with those
// of the ephemeris, which writes through the same output.

#include "program_run.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

ProgramResult RunProgram(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
        environment.insert(QString::fromLatin1(name), QStringLiteral("de_DE.UTF-8"));
    QProcess program;
    program.setProcessEnvironment(environment);
    return RunToEnd(program, arguments);
}

QStringList Lines(const QByteArray& text) {
    return QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts);
}

// The data lines of a committed table, without its header.
QStringList TableRows(const char* name) {
    QFile file(QStringLiteral(ORVANI_MEASUREMENTS_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList rows = Lines(file.readAll());
    rows.removeFirst();
    return rows;
}

const QString Header = QStringLiteral(
    "kind,epoch_year,epoch_date,instrument,model_date,measured_ra_mas,measured_dec_mas,"
    "model_ra_mas,model_dec_mas,difference_mas,measured_velocity_km_s,model_velocity_km_s,"
    "difference_km_s");

// The model's values for a date, read from the ephemeris the program writes.
struct ModelValues {
    double xArcsec, yArcsec, velocityKmS;
};

QHash<QString, ModelValues> EphemerisByDate() {
    const ProgramResult ephemeris = RunProgram({QStringLiteral("--ephemeris")});
    QHash<QString, ModelValues> byDate;
    for (const QString& line : Lines(ephemeris.output).mid(1)) {
        const QStringList f = line.split(u',');
        byDate.insert(f[2], {f[3].toDouble(), f[4].toDouble(), f[7].toDouble()});
    }
    return byDate;
}

TEST(MeasurementsCommand, OneLinePerMeasurementWithTheModelOnItsDate) {
    const ProgramResult result = RunProgram({QStringLiteral("--measurements")});
    ASSERT_EQ(result.exitStatus, 0) << result.error.toStdString();
    const QStringList lines = Lines(result.output);
    const QStringList positions = TableRows("s2_positions.csv");
    const QStringList velocities = TableRows("s2_radial_velocities.csv");
    ASSERT_EQ(positions.size(), 145);
    ASSERT_EQ(velocities.size(), 44);
    ASSERT_EQ(lines.size(), 1 + 145 + 44);
    // A spreadsheet takes the first line as the header and every further one as data.
    EXPECT_EQ(lines[0], Header);

    // Epoch, its date, the date standing for it on the first revolution (one period of
    // 16.052 years later before 4 May 2002; 2002.335 lands after the revolution's last
    // day, 19 May 2018).
    struct Case {
        int line; // in the table: positions from 0, then velocities
        const char* epochDate;
        const char* modelDate;
    };
    const Case cases[] = {
        {0, "1992-03-22", "2008-04-11"},   {12, "2002-05-03", "2018-05-19"},
        {13, "2002-05-24", "2002-05-24"},  {144, "2016-07-12", "2016-07-12"},
        {145, "2000-06-27", "2016-07-16"}, {146, "2002-06-02", "2002-06-02"},
        {188, "2016-07-08", "2016-07-08"},
    };
    const QHash<QString, ModelValues> model = EphemerisByDate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const QStringList fields = lines[1 + c.line].split(u',');
        ASSERT_EQ(fields.size(), 13);
        const bool isPosition = c.line < 145;
        const QStringList measured =
            (isPosition ? positions[c.line] : velocities[c.line - 145]).split(u',');
        EXPECT_EQ(fields[0], isPosition ? "position" : "velocity");
        EXPECT_EQ(fields[1].toDouble(), measured[0].toDouble());
        EXPECT_EQ(fields[2], c.epochDate);
        EXPECT_EQ(fields[3], measured.last());
        EXPECT_EQ(fields[4], c.modelDate);
        ASSERT_TRUE(model.contains(c.modelDate));
        const ModelValues values = model[c.modelDate];
        if (isPosition) {
            // Right ascension counts to the East, the sky view's x to the West.
            const double ra = -1000.0 * values.xArcsec;
            const double dec = 1000.0 * values.yArcsec;
            EXPECT_EQ(fields[5].toDouble(), measured[1].toDouble());
            EXPECT_EQ(fields[6].toDouble(), measured[3].toDouble());
            EXPECT_NEAR(fields[7].toDouble(), ra, 0.0005);
            EXPECT_NEAR(fields[8].toDouble(), dec, 0.0005);
            EXPECT_NEAR(fields[9].toDouble(),
                        std::hypot(measured[1].toDouble() - ra, measured[3].toDouble() - dec),
                        0.0005);
            EXPECT_TRUE(fields[10].isEmpty() && fields[11].isEmpty() && fields[12].isEmpty());
        } else {
            EXPECT_TRUE(fields[5].isEmpty() && fields[9].isEmpty());
            EXPECT_EQ(fields[10].toDouble(), measured[1].toDouble());
            EXPECT_NEAR(fields[11].toDouble(), values.velocityKmS, 0.0005);
            EXPECT_NEAR(fields[12].toDouble(), measured[1].toDouble() - values.velocityKmS, 0.0005);
        }
    }
}

TEST(MeasurementsCommand, SummaryGivesTheRootMeanSquareDifferencesOfTheTable) {
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("vergleich.csv"));
    const ProgramResult result =
        RunProgram({QStringLiteral("--measurements"), QStringLiteral("--output"), path});
    ASSERT_EQ(result.exitStatus, 0) << result.error.toStdString();
    EXPECT_TRUE(result.output.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    double positions = 0.0, velocities = 0.0;
    for (const QString& line : Lines(file.readAll()).mid(1)) {
        const QStringList f = line.split(u',');
        if (f[0] == "position")
            positions += f[9].toDouble() * f[9].toDouble();
        else
            velocities += f[12].toDouble() * f[12].toDouble();
    }
    const double positionRms = std::sqrt(positions / 145);
    const double velocityRms = std::sqrt(velocities / 44);
    EXPECT_NEAR(positionRms, 2.6, 0.1);
    EXPECT_NEAR(velocityRms, 44.0, 1.0);

    // German words and decimal commas; English as it is written there.
    struct Summary {
        const char* language;
        const char* pattern;
    };
    const Summary summaries[] = {
        {"de",
         "\\(Gillessen et al\\. 2017, ApJ 837, 30, Tabelle 5\\): 145 Positionen, mittlere "
         "quadratische Abweichung ([0-9]+,[0-9]{2}) Millibogensekunden; "
         "44 Radialgeschwindigkeiten, mittlere quadratische Abweichung ([0-9]+,[0-9]) km/s\n"},
        {"en", "\\(Gillessen et al\\. 2017, ApJ 837, 30, Table 5\\): 145 positions, "
               "root-mean-square difference ([0-9]+\\.[0-9]{2}) mas; 44 radial velocities, "
               "root-mean-square difference ([0-9]+\\.[0-9]) km/s\n"},
    };
    for (const Summary& expected : summaries) {
        SCOPED_TRACE(expected.language);
        const ProgramResult summary =
            expected.language == std::string("de")
                ? result
                : RunProgram({QStringLiteral("--measurements"), QStringLiteral("--output"), path,
                              QStringLiteral("--language"),
                              QString::fromLatin1(expected.language)});
        const auto match =
            QRegularExpression(QString::fromUtf8(expected.pattern)).match(summary.error);
        ASSERT_TRUE(match.hasMatch()) << summary.error.toStdString();
        const auto number = [](QString text) { return text.replace(u',', u'.').toDouble(); };
        EXPECT_NEAR(number(match.captured(1)), positionRms, 0.006);
        EXPECT_NEAR(number(match.captured(2)), velocityRms, 0.06);
    }
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
