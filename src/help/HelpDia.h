#pragma once
// The help window: a small tool window in the tooltip colours that shows one
// topic, sized to it. Every help request opens a new one.
#include "controls/Zform.h"
#include "help/HelpTopics.h"
#include "help/TextSource.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QIODevice;
class QTextBrowser;

class THelpDialog : public TZForm<QWidget> {
    Q_DECLARE_TR_FUNCTIONS(THelpDialog)

public:
    explicit THelpDialog(QWidget* parent = nullptr);
    ~THelpDialog() override;

    // Shows the topic of id (the fallback topic for an id without one).
    void ShowTopic(int id);

    // The text control asks for the height its content needs; the window
    // follows until DetachResizeRequest.
    void HelpTextResizeRequest(const QRect& rect);
    void DetachResizeRequest();
    // Client height for a requested bottom: bottom + 1 up to 450, else 450.
    static int ClientHeightFor(int bottom);

    QTextBrowser* HelpText = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    // Escape closes the window.
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void HelpTextEnter();
    void HelpTextExit();
    void SetOuterWidth(int width);
    void LoadTopicText(const std::string& html);
    void AppendInfoFile();

    QMetaObject::Connection resizeRequest_;
    bool centred_ = false;
};

// The whole request path of a help request: a new window, its topic, shown
// (not modal), pending events processed, then sized only by the user; 700
// goes to the top left corner, 90 pixels high. Returns the window, or
// nullptr when it was closed meanwhile.
THelpDialog* OpenHelpWindow(int context);

// The newest help window, or nullptr when it has closed.
extern THelpDialog* HelpDialog;

// Reads the lines of a text (a line ends at CR LF, LF or CR). False with
// the device's error text when a read fails.
bool ReadInfoLines(QIODevice& device, QStringList& lines, QString& error);
