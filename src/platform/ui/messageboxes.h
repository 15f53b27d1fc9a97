#pragma once

#include "platform/message.h"

#include <QString>
#include <deque>
#include <functional>
#include <vector>

class QWidget;

namespace vantrak {

// The title a box shows: the program's name when none is given.
QString messageBoxTitle(const QString& title);

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows a modal box and returns the button pressed (kIdOk ...). An empty title shows the
    // program's name.
    virtual int show(const QString& text, int style = kMbOk, const QString& title = {}) = 0;
};

// Real boxes with the desktop's standard icons and buttons. Escape (or the window's close
// button) answers Cancel where the box has one, No on a Yes/No box and OK on an OK box.
class QtMessageBoxes final : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent = nullptr)
        : m_parent(parent)
    {
    }
    void setParent(QWidget* parent) { m_parent = parent; }
    int show(const QString& text, int style, const QString& title) override;

private:
    QWidget* m_parent;
};

// Test double: answers from a queue and records every box, with the title the box would
// show. A box with no answer queued is unexpected: it is reported through onUnexpected (tests
// make that a failure) and answered with Cancel.
class ScriptedMessageBoxes final : public MessageBoxes {
public:
    struct Shown {
        QString text;
        int style;
        QString title;
    };

    // Queues the answer to the next box.
    void answer(int result) { m_answers.push_back(result); }
    int show(const QString& text, int style, const QString& title) override;

    const std::vector<Shown>& shown() const { return m_shown; }
    bool allAnswersUsed() const { return m_answers.empty(); }
    void clear()
    {
        m_shown.clear();
        m_answers.clear();
    }

    std::function<void(const Shown&)> onUnexpected;

private:
    std::deque<int> m_answers;
    std::vector<Shown> m_shown;
};

} // namespace vantrak
