#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/base/ini_file.h"
#include "kelvor/toolkit/picker/resource_kind.h"
#include "kelvor/workspace/settings.h"

// What the data folder knows about objects: the lists by category and the default logic of each resource.
namespace df::kelvor {

struct ObjectClass {
    std::string_view name;
    std::optional<ResourceKind> resource;  // a class without one names its objects after itself
    std::string_view extension;
};

inline constexpr ObjectClass kObjectClasses[] = {
    {"SPIRIT"},
    {"SAFE"},
    {"SPRITE", ResourceKind::kSprite, ".WAX"},
    {"FRAME", ResourceKind::kFrame, ".FME"},
    {"3D", ResourceKind::k3DO, ".3DO"},
    {"SOUND", ResourceKind::kSound, ".VOC"},
};

// Both give null when there is none, and take upper case only.
const ObjectClass* FindObjectClass(std::string_view name);
const ObjectClass* ClassOfObjectFile(std::string_view file);

// "OBJECTS.KVL" and, line for line, the names of the categories' files in "OBJECTS.KVN".
Lines ObjectCategories(const Settings& settings);
Lines ObjectsOfCategory(const Settings& settings, int category);

// The file name with which a line of a category begins.
std::string ObjectFileOfLine(std::string_view line);

// A logic sequence file: a section for each resource, with one or more sequences numbered from 1.
class LogicSequences {
public:
    LogicSequences(const Settings& settings, bool doom_level);

    int Count(std::string_view data_name) const;
    Lines Sequence(std::string_view data_name, int number) const;

private:
    IniFile ini_;
};

// The logic of a generator of the objects that have this logic.
Lines GeneratorLogic(const Settings& settings, const Lines& logic);

}  // namespace df::kelvor
