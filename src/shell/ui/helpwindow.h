#pragma once

#include <QMainWindow>
#include <QUrl>

class QTextBrowser;
class QAction;

namespace vantrak {

// The window that shows Vantrak's help document: a page at a time, with its links, the way
// back and forward, the contents and the page on using help.
class HelpWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void showPage(const QUrl& page);
    QUrl page() const;
    QTextBrowser* browser() const { return m_browser; }

    // True while a modal dialog keeps the user from reading it.
    bool blockedByModal() const { return m_blocked; }

    QAction* Contents = nullptr;
    QAction* Back = nullptr;
    QAction* Forward = nullptr;
    QAction* HelpOnHelp = nullptr;
    QAction* Close = nullptr;

protected:
    bool event(QEvent* event) override;

private:
    QTextBrowser* m_browser;
    bool m_blocked = false;
};

} // namespace vantrak
