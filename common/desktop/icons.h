#pragma once

#include <QIcon>
#include <QString>

namespace df {

// The picture data/icons/NAME.svg, which is compiled into the program.
QIcon Icon(const QString& name);

}  // namespace df
