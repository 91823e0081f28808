#pragma once

#include <QDialog>

#include <string>

class QBoxLayout;
class QPushButton;

namespace df::skarn {

// What the program's dialogs share: OK that can be refused, Cancel, and a help topic on the button and on F1.
class Dialog : public QDialog {
public:
    // The topic is the name of a file in the help folder.
    Dialog(const QString& title, std::string help_topic, QWidget* parent);

    void accept() override;

protected:
    // Takes the values over. An error that it throws is shown, and the dialog stays open.
    virtual void OnOK() {}
    void OnHelp();

    // The buttons "IDOK", which is the default, "IDCANCEL" and "ID_HELP", in a row or a column.
    QBoxLayout* MakeButtons(Qt::Orientation orientation, const QString& ok_text = "&OK");
    // Makes Enter close the dialog like Cancel.
    void MakeCancelTheDefault();

    void keyPressEvent(QKeyEvent* event) override;

private:
    std::string help_topic_;
};

// A modeless window that comes back where it was left, and deletes itself when it is closed.
class ToolWindow : public Dialog {
public:
    // The position is a pair of settings; the window is centred while one of them is negative.
    ToolWindow(const QString& title, std::string help_topic, int& left, int& top, QWidget* parent);
    ~ToolWindow() override;

    void SaveWindowPos();
    void done(int result) override;

private:
    int& left_;
    int& top_;
};

}  // namespace df::skarn
