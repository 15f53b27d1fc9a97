#pragma once

#include <QString>
#include <vector>

namespace vantrak {

// Vantrak's help: the program asks for it with a help file's name and a command, the way it
// always has, and the help engine shows the matching page of the help document.

// The help file the menu commands and the exit name, and the one a dialog's F1 names.
inline constexpr char kHelpFile[] = "TRAKVANs.HLP";
inline constexpr char kDialogHelpFile[] = "TRAKVANS.hlp";

// Commands.
constexpr int kHelpQuit = 2;
constexpr int kHelpContents = 3;
constexpr int kHelpOnHelp = 4;

class HelpEngine {
public:
    virtual ~HelpEngine() = default;
    virtual void WinHelp(const QString& file, int command) = 0;
};

// The page a help request shows, as a URL of the compiled-in help document; empty when the
// request shows nothing (quit, or a help file Vantrak does not have).
QString helpPageFor(const QString& file, int command);

// The help menu's commands and the exit's request.
void DoContents_Click(HelpEngine& help);
void DoHelponHelp_Click(HelpEngine& help);
void QuitHelp(HelpEngine& help);

// Test double: keeps every request.
class RecordingHelpEngine final : public HelpEngine {
public:
    struct Request {
        QString file;
        int command;
        bool operator==(const Request&) const = default;
    };
    void WinHelp(const QString& file, int command) override
    {
        m_requests.push_back({ file, command });
    }
    const std::vector<Request>& requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

private:
    std::vector<Request> m_requests;
};

} // namespace vantrak
