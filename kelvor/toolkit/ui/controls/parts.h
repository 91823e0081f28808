#pragma once

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <utility>

#include "common/base/text.h"
#include "common/desktop/messages.h"
#include "kelvor/workspace/settings.h"

class QLayout;
class QPlainTextEdit;
class QSpinBox;

// The small controls that the toolkit's windows are put together from.
namespace df::kelvor {

QToolButton* NewToolButton(const QString& name, const QString& icon, const QString& hint);

// Never the default button: Enter belongs to the lists and fields.
QPushButton* NewButton(const QString& name, const QString& caption, const QString& hint = {});

// A sunken line of plain text that does not widen its window.
QLabel* NewPanel(const QString& name, const QString& hint = {});

// A panel whose text, when it does not fit, is cut on one side and marked there with "…"; its text stays whole.
class CutPanel : public QLabel {
    Q_OBJECT

public:
    explicit CutPanel(Qt::TextElideMode cut_side);

    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextArea() const;

    Qt::TextElideMode cut_side_;
};

// A path loses its beginning, as its end says more.
CutPanel* NewPathPanel(const QString& name, const QString& hint = {});

// A file name loses its end.
CutPanel* NewNamePanel(const QString& name, const QString& hint = {});

// Read-only, in a fixed-pitch font.
QPlainTextEdit* NewMemo(const QString& name);

// The lines may hold paths as well as the game's texts.
void ShowLines(QPlainTextEdit& memo, const Lines& lines);

// The factor by which a PAL's components are shown. It changes the setting at once.
QSpinBox* NewContrastEdit(Settings& settings, const QString& hint);

// A label whose mnemonic leads to the control.
QLabel* NewLabel(const QString& caption, QWidget* control);

// The window's status line, followed by a clock.
QLayout* NewStatusBar(QWidget* window, const QString& name, const QString& clock_name);

// Returns the button, for the caller to lay out.
template <typename Button, typename Window, typename Handler>
Button* OnClick(Button* button, Window* window, Handler handler) {
    QObject::connect(button, &QAbstractButton::clicked, window, Command(window, std::move(handler)));
    return button;
}

}  // namespace df::kelvor
