#pragma once

#include <QComboBox>
#include <QListWidget>

#include <string>
#include <string_view>

#include "common/base/text.h"

// Controls that offer sorted names. A line may name something that is not on offer; it is then shown as an entry of its
// own for as long as it is chosen, so that it is not lost.
namespace df::skarn {

Lines Sorted(Lines names);

class NameCombo : public QComboBox {
public:
    explicit NameCombo(bool editable = false);

    // Keeps the choice.
    void SetNames(Lines names);
    void Choose(std::string_view name);
    std::string Chosen() const;

private:
    Lines names_;
};

// In several columns.
class NameList : public QListWidget {
public:
    NameList();

    // Keeps the choice.
    void SetNames(Lines names);
    void Choose(std::string_view name);
    std::string Chosen() const;

private:
    Lines names_;
};

}  // namespace df::skarn
