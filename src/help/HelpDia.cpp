#include "help/HelpDia.h"

#include "controls/HelpIds.h"
#include "controls/Theme.h"
#include "controls/AppHelp.h"
#include "controls/Dialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>

THelpDialog* HelpDialog = nullptr;

namespace {
constexpr int MaxClientHeight = 450;
constexpr int StartupHeight = 90;
} // namespace

THelpDialog::THelpDialog(QWidget* parent) : TZForm<QWidget>(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("HelpDialog"));
    setAttribute(Qt::WA_DeleteOnClose); // FormClose: the window frees itself
    setWindowTitle(tr("Help"));
    SetHelpContext(this, HelpId::General);
    setFont(SubstituteFont(QStringLiteral("MS Sans Serif"), 8));

    // The tooltip colours, also after a change of theme.
    const auto tooltipColours = [](QWidget* w) {
        Theme::FollowRole(w, QPalette::Window, QPalette::ToolTipBase);
        Theme::FollowRole(w, QPalette::Base, QPalette::ToolTipBase);
        Theme::FollowRole(w, QPalette::WindowText, QPalette::ToolTipText);
        Theme::FollowRole(w, QPalette::Text, QPalette::ToolTipText);
    };
    tooltipColours(this);
    setAutoFillBackground(true);

    HelpText = new QTextBrowser(this);
    HelpText->setObjectName(QStringLiteral("HelpText"));
    HelpText->setReadOnly(true);
    HelpText->setOpenLinks(false);
    HelpText->setFrameShape(QFrame::NoFrame);
    HelpText->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    HelpText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HelpText->setFont(SubstituteFont(QStringLiteral("MS Sans Serif"), 10));
    tooltipColours(HelpText);
    Theme::OnChange(this, [this] { Theme::ForeInDocument(HelpText->document()); });
    // Only the topic decides the height, not the scroll area's minimum.
    HelpText->setMinimumSize(1, 1);
    SetHelpContext(HelpText, HelpId::HelpWindow);
    HelpText->installEventFilter(this);
    Dialogs::ReturnFocusWhenClosed(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(HelpText);

    resize(DefaultHelpWidth, DefaultHelpHeight);

    resizeRequest_ = connect(
        HelpText->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
        this, [this](const QSizeF& size) {
            // The bottom as the platform reports it: the height the text needs.
            HelpTextResizeRequest(
                QRect(QPoint(0, 0), QPoint(qCeil(size.width()), qCeil(size.height()))));
        });
}

THelpDialog::~THelpDialog()
{
    if (HelpDialog == this)
        HelpDialog = nullptr;
}

int THelpDialog::ClientHeightFor(int bottom)
{
    return bottom <= MaxClientHeight ? bottom + 1 : MaxClientHeight;
}

void THelpDialog::HelpTextResizeRequest(const QRect& rect)
{
    resize(width(), ClientHeightFor(rect.bottom()));
}

void THelpDialog::DetachResizeRequest()
{
    disconnect(resizeRequest_);
}

void THelpDialog::HelpTextEnter()
{
    HelpText->setCursorWidth(0);
}

void THelpDialog::HelpTextExit()
{
    HelpText->setCursorWidth(1);
}

void THelpDialog::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    TZForm<QWidget>::keyPressEvent(e);
}

bool THelpDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == HelpText) {
        if (e->type() == QEvent::FocusIn)
            HelpTextEnter();
        else if (e->type() == QEvent::FocusOut)
            HelpTextExit();
    }
    return TZForm<QWidget>::eventFilter(watched, e);
}

void THelpDialog::SetOuterWidth(int outerWidth)
{
    // The frame is known only once the window is shown; before that the
    // outer and the client width are the same.
    const int frame = frameGeometry().width() - geometry().width();
    resize(qMax(1, outerWidth - frame), height());
}

void THelpDialog::showEvent(QShowEvent* e)
{
    CentreOnScreenOnce(this, centred_);
    TZForm<QWidget>::showEvent(e);
}

void THelpDialog::LoadTopicText(const std::string& html)
{
    TTextSource source(html.c_str(), html.size());
    QByteArray bytes;
    char buffer[4096];
    for (long n; (n = source.Read(buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    HelpText->setHtml(QString::fromUtf8(bytes));
    Theme::ForeInDocument(HelpText->document());
}

void THelpDialog::ShowTopic(int id)
{
    if (const THelpTopic* topic = FindHelpTopic(id)) {
        if (topic->Width > 0)
            SetOuterWidth(topic->Width);
        LoadTopicText(topic->Html);
        if (id == HelpId::Info)
            AppendInfoFile();
    } else {
        LoadTopicText(FallbackTopicHtml(id));
    }
    HelpText->moveCursor(QTextCursor::Start);
    HelpText->verticalScrollBar()->setValue(0);
}

bool ReadInfoLines(QIODevice& device, QStringList& lines, QString& error)
{
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const qint64 n = device.read(buffer, sizeof buffer);
        if (n < 0) {
            error = device.errorString();
            return false;
        }
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    // A file the user edits: UTF-8 when it is valid, else the 8-bit text it
    // was most likely written as.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);

    lines.clear();
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return true;
}

void THelpDialog::AppendInfoFile()
{
    QFile file(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
               QLatin1String(InfoFileName));
    if (!file.open(QIODevice::ReadOnly))
        return; // missing, locked or not accessible: nothing to add
    QStringList lines;
    QString error;
    if (!ReadInfoLines(file, lines, error)) {
        Dialogs::ShowException(this, error);
        return;
    }
    QTextCursor cursor(HelpText->document());
    cursor.movePosition(QTextCursor::End);
    for (const QString& line : lines) {
        cursor.insertBlock();
        cursor.insertText(line);
    }
}

namespace {

// The first-start topic sits in the screen's top left corner, 90 pixels high
// with its frame. A window manager that has only just started may adopt the
// window after that, or tell its frame late, and leave it elsewhere or at
// another height without a word to the window: for a few seconds it is
// looked at and put right again.
class TStartupPlace : public QObject {
public:
    explicit TStartupPlace(THelpDialog* window) : QObject(window), window_(window)
    {
        Apply();
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            if (++looks_ >= Looks)
                deleteLater();
            else if (!InPlace())
                Apply();
        });
        timer->start(LookEvery);
    }

private:
    static constexpr int LookEvery = 100; // ms
    static constexpr int Looks = 30;

    QPoint Corner() const
    {
        const QScreen* screen = window_->screen();
        return screen ? screen->geometry().topLeft() : QPoint(0, 0);
    }
    bool InPlace() const
    {
        const QRect outer = window_->frameGeometry();
        return outer.topLeft() == Corner() && outer.height() == StartupHeight;
    }
    void Apply()
    {
        window_->move(Corner());
        const int frame = window_->frameGeometry().height() - window_->geometry().height();
        window_->resize(window_->width(), qMax(1, StartupHeight - frame));
    }

    THelpDialog* window_;
    int looks_ = 0;
};

} // namespace

THelpDialog* OpenHelpWindow(int context)
{
    QPointer<THelpDialog> window = new THelpDialog();
    HelpDialog = window;
    window->ShowTopic(context);
    // The first start's help sits beside the main window without taking
    // its focus.
    if (context == HelpId::Startup)
        window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->show();
    // Asked for help is to be read: the window takes the keyboard (a
    // window manager may not give a tool window the focus of its own).
    if (context != HelpId::Startup)
        window->activateWindow();
    QCoreApplication::processEvents();
    if (!window)
        return nullptr;
    window->DetachResizeRequest();
    if (context == HelpId::Startup)
        new TStartupPlace(window);
    return window;
}
