/*
 * Builds a read-only dialog of caption and value labels, fills it once from a set of texts and
 * positions it over the main window when it is first shown. The constructor creates the controls
 * before it fills them, because filling writes through the label pointers that creation sets.
 * Nothing is refreshed afterwards, so a later change in the source texts does not appear here.
 */
#include "catalogue/ui/stats.h"

#include "platform/ui/busypointer.h"
#include "platform/ui/dialogsupport.h"
#include "platform/ui/twips.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrak {

namespace {

// The window's bottom edge stays this far above the main window's.
constexpr double kAboveBottomTwips = 50;

QFrame* separator(QWidget* parent, const char* name)
{
    auto* line = nameControl(new QFrame(parent), name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

// The main window is also the Qt parent, so it deletes this dialog if nothing else has done so
// before.
STATS::STATS(const StatsTexts& texts, BusyPointer& pointer, QWidget* mainWindow)
    : QDialog(mainWindow)
    , m_pointer(pointer)
{
    nameControl(this, "STATS");
    createControls();
    Form_Load(texts, mainWindow);
}

void STATS::createControls()
{
    auto* grid = new QGridLayout;
    // Both lambdas below advance this by one, so the order of their calls is the order of the rows
    // on screen: "TITLE:" takes row 0 and the first separator row 4.
    int row = 0;
    // A caption and the value label beside it, whose live text a screen reader reads.
    const auto pair = [&](QLabel*& caption, const char* captionName, const char* text,
                          QLabel*& value, const char* valueName) {
        caption = nameControl(new QLabel(QString::fromLatin1(text), this), captionName);
        value = nameControl(new QLabel(this), valueName);
        // Plain text keeps Qt from guessing the format, so a title that contains HTML-like tags
        // shows them as typed.
        value->setTextFormat(Qt::PlainText);
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    };
    const auto line = [&](QFrame*& frame, const char* name) {
        frame = separator(this, name);
        // Spans both columns, so the rule runs under captions and values alike.
        grid->addWidget(frame, row++, 0, 1, 2);
    };

    pair(Label1, "Label1", "TITLE:", Title, "Title");
    pair(Label2, "Label2", "ARTIST:", Artist, "Artist");
    pair(Label3, "Label3", "LABEL:", RLabel, "RLabel");
    pair(Label4, "Label4", "CATEGORY:", Category, "Category");
    line(Line1, "Line1");
    pair(Label6, "Label6", "TOTAL TRACKS:", TotalTracks, "TotalTracks");
    pair(Label5, "Label5", "TOTAL PLAY TIME:", TotalTime, "TotalTime");
    pair(Label7, "Label7", "SPECIFIC TRACKS:", TotalSelected, "TotalSelected");
    pair(lab1, "lab1", "RANDOM TRACKS:", RandomTracks, "RandomTracks");
    line(Line2, "Line2");
    Label8 = nameControl(new QLabel("Player Settings:", this), "Label8");
    grid->addWidget(Label8, row++, 0, 1, 2);
    pair(Label9, "Label9", "Time Display Mode:", Elapsed, "Elapsed");
    pair(Label10, "Label10", "Suppress Messages on Cat/Flush/Standby:", SM, "SM");
    pair(Label11, "Label11", "Auto-Close Selection Window on Play:", AutoClose, "AutoClose");
    pair(Label12, "Label12", "Scan Lock Interval (in Secs.)", scanlock, "scanlock");
    pair(Label13, "Label13", "Seek Burst Setting:", SBurst, "SBurst");
    pair(Label14, "Label14", "Player Sensitivity Setting:", Sensi, "Sensi");
    line(Line3, "Line3");
    pair(LabelDiscId, "LabelDiscId", "MusicBrainz Disc ID:", MusicBrainzId, "MusicBrainzId");
    pair(LabelFreedbId, "LabelFreedbId", "freedb/CDDB ID:", FreedbId, "FreedbId");
    for (QLabel* id : { MusicBrainzId, FreedbId })
        id->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    OK = nameControl(new QPushButton("C&lose", this), "OK");
    OK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OK);
    // The grid and the button row are created without a parent and get an owner only when they are
    // added to this layout, which the dialog itself owns.
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addLayout(buttons);

    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
}

// The texts are needed only during this call, since each label keeps its own copy of what it
// shows.
void STATS::Form_Load(const StatsTexts& texts, QWidget* mainWindow)
{
    // Holds a reference into the caller's texts rather than a copy, so the table must not outlive
    // this call.
    struct Value {
        QLabel* label;
        const std::u16string& text;
    };
    const Value values[] = {
        { Title, texts.Title },
        { Artist, texts.Artist },
        { RLabel, texts.RLabel },
        { Category, texts.Category },
        { TotalTracks, texts.TotalTracks },
        { TotalTime, texts.TotalTime },
        { TotalSelected, texts.TotalSelected },
        { RandomTracks, texts.RandomTracks },
        { Elapsed, texts.Elapsed },
        { SM, texts.SM },
        { Sensi, texts.Sensi },
        { SBurst, texts.SBurst },
        { AutoClose, texts.AutoClose },
        { scanlock, texts.scanlock },
        { MusicBrainzId, texts.MusicBrainzId },
        { FreedbId, texts.FreedbId },
    };
    for (const Value& value : values)
        value.label->setText(toQString(value.text));
    setWindowTitle(toQString(texts.caption));

    m_mainWindow = mainWindow;
    // Comes last, once every label is filled; nothing in this class sets the busy state to true.
    m_pointer.setBusy(false);
}

// Qt may call this more than once, but the placing runs a single time, so a window the user has
// moved is not pulled back. Without a main window the position is left as it is.
void STATS::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_placed || !m_mainWindow)
        return;
    // Placed once it is shown, when the size of its frame is known.
    m_placed = true;
    const QRect outer = m_mainWindow->frameGeometry();
    const QSize own = frameGeometry().size();
    // Centred across and resting near the bottom edge. With a main window at left 100 and 800
    // wide, and a dialog 300 wide, the left edge lands at 100 + 400 - 150 = 350.
    move(outer.left() + outer.width() / 2 - own.width() / 2,
        outer.top() + outer.height() - own.height() - twipsToPixels(kAboveBottomTwips));
}

// Hiding also ends the event loop of a dialog run with exec(). The object is not deleted here.
void STATS::OK_Click()
{
    hide();
}

} // namespace vantrak
