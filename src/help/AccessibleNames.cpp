/*
 * Gives the controls of a window names and descriptions for screen readers, taken from captions,
 * tooltips and help topic titles. An event filter on the application sees windows being shown and
 * passes those with a form link to NameControls. Texts already present are kept, so showing a
 * window again only fills gaps and does not follow a tooltip changed later.
 */
#include "help/AccessibleNames.h"

#include "controls/AppHelp.h"
#include "controls/Zform.h"
#include "help/HelpTopics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QRegularExpression>

namespace {

QString PlainCaption(QString text)
{
    // Takes an ampersand that no other follows: "&Close" becomes "Close". In "A && B" it takes the
    // second of the pair, which leaves "A & B".
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    return text.remove(mnemonic).replace(QStringLiteral("&&"), QStringLiteral("&")).trimmed();
}

QString TopicTitle(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        // The nearest widget with a help number decides. If that number has no topic the title is
        // empty; parents further up are not asked.
        if (const int id = HelpContextOf(p)) {
            const THelpTopic* topic = FindHelpTopic(id);
            return topic ? QString::fromStdString(topic->Title).trimmed() : QString();
        }
        if (p->isWindow())
            break;
    }
    return {};
}

class TNamer : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && FormLinkOf(w))
                NameControls(w);
        }
        // False lets the event go on to its receiver; true would swallow it.
        return false;
    }
};

} // namespace

void InstallAccessibleNames()
{
    static TNamer* namer = nullptr;
    // Before the application object exists nothing is installed, and a later call can still do it.
    if (!namer && qApp) {
        namer = new TNamer(qApp);
        qApp->installEventFilter(namer);
    }
}

void NameControls(QWidget* window)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // findChildren also returns windows owned by this one; the filter handles them when they
        // are shown themselves.
        if (w->isWindow())
            continue;
        QString caption;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            caption = PlainCaption(b->text());
        else if (auto* l = qobject_cast<QLabel*>(w))
            caption = PlainCaption(l->text());
        const QString tip = w->toolTip();
        const QString title = TopicTitle(w);
        // A label is named by its text, also when that is empty for now.
        if (w->accessibleName().isEmpty() && caption.isEmpty() && !qobject_cast<QLabel*>(w))
            w->setAccessibleName(!tip.isEmpty() ? tip : title);
        // Comes after the naming, so a tooltip just used as the name is not repeated. A button
        // "Open" with the tip "Open a file" and the topic "Files" is described as "Open a file.
        // Files".
        if (w->accessibleDescription().isEmpty()) {
            QStringList parts;
            if (!tip.isEmpty() && tip != w->accessibleName() && tip != caption)
                parts << tip;
            if (!title.isEmpty() && !parts.contains(title) && title != caption &&
                title != w->accessibleName())
                parts << title;
            if (!parts.isEmpty())
                w->setAccessibleDescription(parts.join(QStringLiteral(". ")));
        }
    }
}
