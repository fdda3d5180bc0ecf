#include "command/measurements_command.h"

#include "command/table_output.h"
#include "measurements/built_in_measurements.h"
#include "simulation/measurement_csv.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

QString Text(const char* source) {
    return QCoreApplication::translate("MeasurementsCommand", source);
}

QString Summary(const MeasurementComparison& comparison) {
    return Text(QT_TRANSLATE_NOOP("MeasurementsCommand",
                                  "Modell gegen Messung (%1): %2 Positionen, mittlere "
                                  "quadratische Abweichung %3 mas; %4 Radialgeschwindigkeiten, "
                                  "mittlere quadratische Abweichung %5 km/s\n"))
        .arg(QString::fromLatin1(MeasurementSource.data(),
                                 static_cast<qsizetype>(MeasurementSource.size())))
        .arg(comparison.positions.size())
        .arg(comparison.positionRmsMas, 0, 'f', 2)
        .arg(comparison.velocities.size())
        .arg(comparison.velocityRmsKmS, 0, 'f', 1);
}

void PrintOnStandardError(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

} // namespace

int WriteMeasurementComparison(const QString& outputPath) {
    const MeasurementComparison comparison = CompareWithModel(BuiltInMeasurements());
    const int status = WriteTable(
        outputPath, [&comparison](std::ostream& out) { WriteMeasurementCsv(out, comparison); });
    if (status == 0)
        PrintOnStandardError(Summary(comparison));
    return status;
}
