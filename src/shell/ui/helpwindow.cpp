/*
 * Builds a top-level window around one text browser and a toolbar that drives it. The browser
 * holds the current page and the history. Toolbar actions reach a page through showPage or through
 * the browser's own back and forward slots, and the browser's signals in turn switch those two
 * buttons on and off. The event override only keeps a flag of modal blocking for callers to read.
 */
#include "shell/ui/helpwindow.h"

#include "platform/ui/controlname.h"
#include "shell/help.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QTextBrowser>
#include <QToolBar>

namespace vantrak {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 560;

QAction* makeAction(QToolBar* bar, const char* name, const QString& text, const QKeySequence& key)
{
    QAction* action = bar->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(key);
    return action;
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window)
    , m_browser(new QTextBrowser(this))
{
    nameControl(this, "Help");
    setWindowTitle(QStringLiteral("Vantrak Help"));
    resize(kWidth, kHeight);

    nameControl(m_browser, "Page");
    m_browser->setOpenExternalLinks(true);
    setCentralWidget(m_browser);

    QToolBar* bar = addToolBar(QStringLiteral("Help"));
    bar->setObjectName(QStringLiteral("Buttons"));
    bar->setMovable(false);
    Contents = makeAction(bar, "Contents", tr("&Contents"), QKeySequence(Qt::ALT | Qt::Key_C));
    Back = makeAction(bar, "Back", tr("&Back"), QKeySequence::Back);
    Forward = makeAction(bar, "Forward", tr("&Forward"), QKeySequence::Forward);
    HelpOnHelp = makeAction(bar, "HelpOnHelp", tr("&Help on Help"), QKeySequence(Qt::Key_F1));
    Close = makeAction(bar, "Close", tr("C&lose"), QKeySequence(Qt::Key_Escape));
    // A new action is enabled by default, but the browser has no history yet. After this the
    // availability signals connected below set both states.
    Back->setEnabled(false);
    Forward->setEnabled(false);

    connect(Contents, &QAction::triggered, this,
        [this] { showPage(QUrl(helpPageFor(QString::fromLatin1(kHelpFile), kHelpContents))); });
    connect(HelpOnHelp, &QAction::triggered, this,
        [this] { showPage(QUrl(helpPageFor(QString(), kHelpOnHelp))); });
    connect(Back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(Forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(Close, &QAction::triggered, this, &QWidget::close);
    connect(m_browser, &QTextBrowser::backwardAvailable, Back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, Forward, &QAction::setEnabled);
}

void HelpWindow::showPage(const QUrl& page)
{
    // Asking for the page already shown does nothing, so the reader keeps the place scrolled to.
    if (m_browser->source() != page)
        m_browser->setSource(page);
}

QUrl HelpWindow::page() const
{
    return m_browser->source();
}

bool HelpWindow::event(QEvent* event)
{
    // Qt sends this pair as a modal dialog blocks and releases the window. The flag only notes it;
    // the event still goes on to the base class.
    if (event->type() == QEvent::WindowBlocked)
        m_blocked = true;
    else if (event->type() == QEvent::WindowUnblocked)
        m_blocked = false;
    return QMainWindow::event(event);
}

} // namespace vantrak
