#pragma once

#include "kelvor/level/container_file.h"

namespace df::kelvor {

// The LFD for the routines of container_file.h. A key is a resource's type followed by its name, as "PLTTmenu",
// and stands for the file "menu.PLT". Other extensions become types filled with "?": "notes.me" is "ME??notes".
const ContainerFormat& LfdFormat();

}  // namespace df::kelvor
