#pragma once

#include <QWidget>

#include <optional>
#include <string>
#include <string_view>

#include "skarn/document/document.h"

namespace df::skarn {

// A page of the INF editor.
class CInfPage : public QWidget {
public:
    virtual void SetSectorNames(const Lines& /*names*/) {}
    // The page comes into view, or the current item has changed under it.
    virtual void OnSetActive(const CInfItem& /*item*/) {}

    // The Selection button.
    virtual bool CanSelectFromMap(const Document& /*document*/) const { return false; }
    virtual void SelectFromMap(Document& /*document*/) {}
};

// A page for one kind of line. Its controls change nothing until Add or Update asks for the line.
class CInfLinePage : public CInfPage {
public:
    virtual void ParseLine(std::string_view parameters) = 0;
    // Nothing while the controls make no line.
    virtual std::optional<std::string> BuildLine() const = 0;
};

}  // namespace df::skarn
