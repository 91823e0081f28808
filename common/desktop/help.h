#pragma once

#include <QDialog>

#include <string_view>

#include "common/base/paths.h"

class QTextBrowser;

// A program's help is a folder of HTML topics. The topic of a context string is the file of that name; the file
// "contexts.ini" gives the topics of context numbers, in lines like "0x18005=sector_mode" under "[Contexts]".
namespace df {

void SetHelpFolder(const Path& folder);
Path HelpFolder();

// The window that shows the topics, with buttons for the way back and for the contents, "index.html".
class HelpViewer : public QDialog {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* owner);

    void ShowTopic(const Path& file);
    // The context string of the topic on view.
    QString Topic() const;

private:
    QTextBrowser* browser_;
};

// The viewer belongs to the window that asks, so that it can be used while that window is modal.
// Throws when there is no such topic.
HelpViewer* ShowHelp(QWidget* owner, std::string_view context);
HelpViewer* ShowHelp(QWidget* owner, unsigned context_number);

}  // namespace df
