#include "web/controls_module.h"

#include "lesson/controls.h"
#include "lesson/interface_language.h"

#include <cstdio>
#include <string>

namespace {

std::string_view KindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Area:
        return "Area";
    case ControlKind::Panel:
        return "Panel";
    case ControlKind::Button:
        return "Button";
    case ControlKind::Choice:
        return "Choice";
    case ControlKind::CheckBox:
        return "CheckBox";
    case ControlKind::Slider:
        return "Slider";
    case ControlKind::Label:
        return "Label";
    case ControlKind::DateField:
        return "DateField";
    case ControlKind::DateEntry:
        return "DateEntry";
    case ControlKind::Picture:
        return "Picture";
    }
    return "";
}

// The enumerators' names, in their order: a command added to LessonCommand without a
// name here makes the switch incomplete, which the build reports.
std::string_view CommandName(LessonCommand command) {
    switch (command) {
    case LessonCommand::None:
        return "None";
    case LessonCommand::ShowSimulation:
        return "ShowSimulation";
    case LessonCommand::ShowInfo:
        return "ShowInfo";
    case LessonCommand::RunOneRevolution:
        return "RunOneRevolution";
    case LessonCommand::RunManyRevolutions:
        return "RunManyRevolutions";
    case LessonCommand::Pause:
        return "Pause";
    case LessonCommand::Resume:
        return "Resume";
    case LessonCommand::Reset:
        return "Reset";
    case LessonCommand::InvertColours:
        return "InvertColours";
    case LessonCommand::End:
        return "End";
    case LessonCommand::ShowChart:
        return "ShowChart";
    case LessonCommand::ChooseOrbitView:
        return "ChooseOrbitView";
    case LessonCommand::SetPrecession:
        return "SetPrecession";
    case LessonCommand::SetStopAtToday:
        return "SetStopAtToday";
    case LessonCommand::ShowMeasurements:
        return "ShowMeasurements";
    case LessonCommand::ResumeAfterDateStop:
        return "ResumeAfterDateStop";
    case LessonCommand::SetSpeed:
        return "SetSpeed";
    case LessonCommand::ChooseLanguage:
        return "ChooseLanguage";
    case LessonCommand::SetSwitch:
        return "SetSwitch";
    case LessonCommand::SavePicture:
        return "SavePicture";
    case LessonCommand::StepDays:
        return "StepDays";
    case LessonCommand::JumpToEvent:
        return "JumpToEvent";
    case LessonCommand::JumpToToday:
        return "JumpToToday";
    case LessonCommand::SetDayInRevolution:
        return "SetDayInRevolution";
    case LessonCommand::GoToDate:
        return "GoToDate";
    }
    return "";
}

// GoToDate is the last command.
constexpr int CommandCount = static_cast<int>(LessonCommand::GoToDate) + 1;

std::string Field(std::string_view name, std::string_view json) {
    return JsonString(name) + ": " + std::string(json);
}

std::string Number(int value) {
    return std::to_string(value);
}

std::string Flag(bool on) {
    return on ? "true" : "false";
}

std::string PlaceObject(PlaceShape shape, const ControlPlace& place) {
    const std::string x = Field("x", Number(place.x)) + ", " + Field("y", Number(place.y));
    const std::string size =
        Field("width", Number(place.width)) + ", " + Field("height", Number(place.height));
    switch (shape) {
    case PlaceShape::Box:
        return "{" + x + ", " + size + "}";
    case PlaceShape::Spot:
        return "{" + x + "}";
    case PlaceShape::Extent:
        return "{" + size + "}";
    }
    return "{}";
}

std::string RowObject(std::size_t index, const ControlRow& row) {
    std::string object = "{" + Field("name", JsonString(row.name)) + ", " +
                         Field("row", Number(static_cast<int>(index))) + ", " +
                         Field("kind", JsonString(KindName(row.kind)));
    if (!row.parent.empty())
        object += ", " + Field("parent", JsonString(row.parent));
    object += ", " + Field("place", PlaceObject(row.shape, row.place));
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"caption", row.caption},
        {"accessibleName", row.accessibleName},
        {"description", row.description},
        {"tooltip", row.tooltip},
    };
    for (const auto& [name, text] : texts)
        if (!text.empty())
            object += ", " + Field(name, JsonString(text));
    object += ", " + Field("command", Number(static_cast<int>(row.command)));
    if (row.kind == ControlKind::Choice || row.value != 0)
        object += ", " + Field("value", Number(row.value));
    if (row.kind == ControlKind::Slider)
        object += ", " + Field("maximum", Number(row.maximum));
    std::string keys;
    for (const ControlKey& key : row.keys)
        if (!key.browser.empty())
            keys += (keys.empty() ? "" : ", ") + JsonString(key.browser);
    if (!keys.empty())
        object += ", " + Field("keys", "[" + keys + "]");
    if (row.startsARevolution)
        object += ", " + Field("startsARevolution", "true");
    const ControlState& start = row.start;
    return object + ", " +
           Field("start", "{" + Field("shown", Flag(start.shown)) + ", " +
                              Field("enabled", Flag(start.enabled)) + ", " +
                              Field("value", Number(start.value)) + "}") +
           "}";
}

} // namespace

std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string ControlsModule() {
    std::string module =
        "// Written by the engine's build from the lesson's table of controls; do not edit.\n";
    std::string commands;
    for (int number = 0; number < CommandCount; ++number)
        commands += (commands.empty() ? "" : ", ") +
                    Field(CommandName(static_cast<LessonCommand>(number)), Number(number));
    module += "export const commands = {" + commands + "};\n";
    module += "export const languages = [" + JsonString(CodeOf(InterfaceLanguage::German)) + ", " +
              JsonString(CodeOf(InterfaceLanguage::English)) + "];\n";
    const ControlRow& extent = controls::Row("lessonExtent");
    module += "export const lessonExtent = " + PlaceObject(extent.shape, extent.place) + ";\n";
    std::string rows;
    for (std::size_t index = 0; index < controls::RowCount; ++index)
        if (controls::Rows[index].faces != Faces::Desktop)
            rows += (rows.empty() ? "\n" : ",\n") + RowObject(index, controls::Rows[index]);
    return module + "export const controls = [" + rows + "\n];\n";
}
