#pragma once

#include <QString>

#include <utility>

namespace df {

// A new control with the object name by which tests find it. Its parent or layout will own it.
//     BNCommit = Named<QPushButton>("BNCommit", "&Commit", this);
template <typename Control, typename... Arguments>
Control* Named(const QString& name, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

}  // namespace df
