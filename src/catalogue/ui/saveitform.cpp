// The controls of the catalogue editor, their places and their handlers.

#include "catalogue/editorcategories.h"
#include "catalogue/ui/saveit.h"
#include "platform/ui/fonts.h"
#include "platform/ui/dialogsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vantrak {

namespace {

constexpr int kArtistBoxWidth = 40;
constexpr int kRecordCompanyBoxWidth = 40; // 30 of them are stored

QListWidget* trackList(QWidget* parent, const char* name, const char* accessibleName)
{
    auto* list = nameControl(new QListWidget(parent), name);
    list->setAccessibleName(QString::fromLatin1(accessibleName));
    // Track lines are laid out in columns, so their lengths line up only in a fixed-pitch face.
    const QFont font = fixedPitchFont(9);
    list->setFont(font);
    list->setMinimumWidth(QFontMetrics(font).averageCharWidth() * 56);
    return list;
}

QLineEdit* textBox(QWidget* parent, const char* name, int maxLength, QLabel* label)
{
    auto* box = nameControl(new QLineEdit(parent), name);
    box->setMaxLength(maxLength);
    box->setAccessibleName(label->text().remove(QLatin1Char('&')));
    label->setBuddy(box);
    return box;
}

// The title box takes the focus itself and hands it to its edit field without the field
// seeing a focus event of its own, so it is the box that is watched.
class SelectTitleOnFocus final : public QObject {
public:
    explicit SelectTitleOnFocus(QComboBox* box)
        : QObject(box)
        , m_box(box)
    {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && event->type() == QEvent::FocusIn && m_box->lineEdit()) {
            m_box->lineEdit()->selectAll();
            // A click places the cursor once the press is handled: select again after it.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
                QPointer<QComboBox> box(m_box);
                QTimer::singleShot(0, m_box, [box] {
                    if (box && box->lineEdit())
                        box->lineEdit()->selectAll();
                });
            }
        }
        return false;
    }

private:
    QComboBox* m_box;
};

} // namespace

void Saveit::createControls()
{
    Label1 = nameControl(new QLabel("TITLE:", this), "Label1");
    Title = nameControl(new QComboBox(this), "Title");
    Title->setEditable(true);
    // The edit field is the title to save; typing never adds to the list.
    Title->setInsertPolicy(QComboBox::NoInsert);
    // As wide as the longest title a record holds, rather than measured on every title in the
    // catalogue each time the editor opens.
    Title->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Title->setMinimumContentsLength(static_cast<int>(kTitleWidth));
    Title->setAccessibleName("TITLE:");
    Label1->setBuddy(Title);
    Label2 = nameControl(new QLabel("ARTIST:", this), "Label2");
    Artist = textBox(this, "Artist", kArtistBoxWidth, Label2);

    Label3 = nameControl(new QLabel("ALL TRACKS ON CD:", this), "Label3");
    AllTracks = trackList(this, "AllTracks", "All tracks on CD");
    Label4 = nameControl(new QLabel("SELECTED TRACKS:", this), "Label4");
    SelectedTracks = trackList(this, "SelectedTracks", "Selected tracks");
    AutoScroll = nameControl(new QCheckBox("Au&to-Scroll", this), "AutoScroll");

    Frame1 = nameControl(new QGroupBox("Categories and Record Label Info:", this), "Frame1");
    Label5 = nameControl(new QLabel("Categories:", Frame1), "Label5");
    Categories = nameControl(new QComboBox(Frame1), "Categories");
    Categories->setAccessibleName("Categories:");
    Label5->setBuddy(Categories);
    Label6 = nameControl(new QLabel("1 User Defined Category:", Frame1), "Label6");
    UD = textBox(Frame1, "UD", kUserCategoryWidth, Label6);
    Apply = nameControl(new QPushButton("&Apply User Category", Frame1), "Apply");
    SetDefault = nameControl(new QPushButton(toQString(kSetDefaultCaption), Frame1), "SetDefault");
    Label7 = nameControl(new QLabel("Record Company Label:", Frame1), "Label7");
    RecordCompany = textBox(Frame1, "RecordCompany", kRecordCompanyBoxWidth, Label7);

    Delete = nameControl(new QPushButton("&Delete", this), "Delete");
    OK = nameControl(new QPushButton("&OK", this), "OK");
    OK->setDefault(true);
    Cancel = nameControl(new QPushButton("&Cancel", this), "Cancel");
}

void Saveit::layOutControls()
{
    auto* names = new QGridLayout;
    names->addWidget(Label1, 0, 0);
    names->addWidget(Title, 0, 1);
    names->addWidget(Label2, 1, 0);
    names->addWidget(Artist, 1, 1);

    auto* lists = new QGridLayout;
    lists->addWidget(Label3, 0, 0);
    lists->addWidget(Label4, 0, 1);
    lists->addWidget(AllTracks, 1, 0);
    lists->addWidget(SelectedTracks, 1, 1);
    lists->addWidget(AutoScroll, 2, 0);

    auto* frame = new QGridLayout(Frame1);
    frame->addWidget(Label5, 0, 0);
    frame->addWidget(Categories, 0, 1);
    frame->addWidget(SetDefault, 0, 2);
    frame->addWidget(Label6, 1, 0);
    frame->addWidget(UD, 1, 1);
    frame->addWidget(Apply, 1, 2);
    frame->addWidget(Label7, 2, 0);
    frame->addWidget(RecordCompany, 2, 1, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Delete);
    buttons->addStretch();
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);

    auto* column = new QVBoxLayout(this);
    column->addLayout(names);
    column->addLayout(lists);
    column->addWidget(Frame1);
    column->addLayout(buttons);
}

void Saveit::wireHandlers()
{
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    connect(Delete, &QPushButton::clicked, this, [this] { Delete_Click(); });
    connect(Apply, &QPushButton::clicked, this, [this] { Apply_Click(); });
    connect(SetDefault, &QPushButton::clicked, this, [this] { SetDefault_Click(); });
    // Choosing a category, by the user or by the editor itself, renames SetDefault.
    connect(Categories, &QComboBox::currentIndexChanged, this, [this] { Categories_Click(); });
    connect(Title, &QComboBox::activated, this, [this](int position) { Title_Click(position); });
    connect(AllTracks, &QListWidget::itemDoubleClicked, this, [this] { AllTracks_DblClick(); });
    new SelectTitleOnFocus(Title);
    for (QLineEdit* box : { Artist, RecordCompany, UD })
        new SelectAllOnFocus(box);
}

} // namespace vantrak
