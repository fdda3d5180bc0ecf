#include "measurements/built_in_measurements.h"

#include <QFile>
#include <QtGlobal>

// Registers the embedded tables (a no-op after the first call); the explicit call also
// keeps the linker from dropping the resource data of this static library. It must
// stay outside every namespace.
static void InitBuiltInMeasurementResources() {
    Q_INIT_RESOURCE(built_in_measurements);
}

namespace {

QByteArray ResourceText(const char* path) {
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the built-in measurements %s are missing", path);
    return file.readAll();
}

Measurements ReadMeasurements() {
    InitBuiltInMeasurementResources();
    const QByteArray positions = ResourceText(":/measurements/s2_positions.csv");
    const QByteArray velocities = ResourceText(":/measurements/s2_radial_velocities.csv");
    try {
        return {ParseMeasuredPositions(positions.toStdString()),
                ParseMeasuredVelocities(velocities.toStdString())};
    } catch (const MeasurementFormatError& error) {
        qFatal("the built-in measurements are damaged: %s", error.what());
    }
}

} // namespace

const Measurements& BuiltInMeasurements() {
    static const Measurements measurements = ReadMeasurements();
    return measurements;
}
