/*
 * Puts a small installation with one project on the disk and offers shortcuts to open, save and
 * inspect it; a test may alter the files first, as nothing is loaded until it calls Load.
 */
#pragma once

#include <gmock/gmock.h>

#include "common/base/ini_file.h"
#include "kelvor/mapper/project/project.h"
#include "tests/support/expectations.h"
#include "tests/support/kelvor/installation.h"
#include "tests/support/scripted_prompter.h"

namespace df::kelvor {

// The project TEST of two rooms, on the disk and not yet open.
class ProjectTest : public testing::Test {
protected:
    bool Load() { return LoadProject(project, workspace, prompter, progress); }
    void Save() { SaveProject(workspace, prompter, progress); }

    std::string Key(std::string_view key) const { return IniFile::Load(project).ReadString(kProjectSection, key); }
    void SetKey(std::string_view key, std::string_view value) {
        IniFile::Update(project, [&](IniFile& ini) { ini.WriteString(kProjectSection, key, value); });
    }

    // The installation must stay first: the members below take their paths and settings from it as
    // they are initialised.
    Installation installation;
    Path project = installation.WriteProject(GridLevel(2, 1));
    Path folder = installation.ProgramDir() / "TEST";
    Workspace workspace{.settings = installation.MakeSettings()};
    Level& level = workspace.level;
    ScriptedPrompter prompter;
    Progress progress;
};

}  // namespace df::kelvor
