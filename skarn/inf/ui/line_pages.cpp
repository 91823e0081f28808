/*
 * Implements the pages that each edit one kind of INF line. ParseLine splits a line's parameters
 * with a form type and shows the parts in the controls; BuildLine goes the other way and returns
 * nothing when there is no line to make. Where a page cannot show some part of a line, it keeps
 * that part from ParseLine for the next BuildLine. Sector names come in through SetSectorNames,
 * and some pages can also take a sector or wall from the map.
 */
#include "skarn/inf/ui/line_pages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "common/base/error.h"
#include "common/desktop/controls.h"
#include "common/desktop/fixed_font.h"
#include "common/desktop/qt_text.h"
#include "skarn/document/inf_words.h"
#include "skarn/document/ui/fields.h"
#include "skarn/inf/line_forms.h"
#include "skarn/inf/ui/name_controls.h"

namespace df::skarn {
namespace {

using Row = std::pair<QString, QWidget*>;

QFormLayout* Form(std::initializer_list<Row> rows) {
    auto* form = new QFormLayout;
    // The default growth of fields depends on the platform's style, so it is set here to let them
    // fill the width everywhere.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const auto& [label, control] : rows) form->addRow(label, control);
    return form;
}

// The fields at the left, with room for a long sector name, and the rest of the page for whatever follows.
QBoxLayout* LayOut(QWidget* page, QLayout* fields) {
    auto* layout = new QHBoxLayout(page);
    // The stretch of 1 is a share: an added stretch of 1 leaves the fields half of the page, and a
    // widget with 4 leaves them a fifth.
    layout->addLayout(fields, 1);
    return layout;
}

std::string Typed(const QLineEdit* field) {
    return std::string(Trim(ReadText(field)));
}

// Radio buttons are named after the word that they write.
QRadioButton* AddWordButton(QButtonGroup* group, std::string_view word) {
    auto* button = Named<QRadioButton>(FromLatin1(word), FromLatin1(word));
    group->addButton(button);
    return button;
}

// Clears all buttons when none has the word.
bool CheckWord(QButtonGroup* group, std::string_view word) {
    // An exclusive group does not let its checked button be unchecked, so it is opened up while
    // the buttons are set. The comparison ignores case, and an empty word clears them all.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(EqualsNoCase(ToLatin1(button->objectName()), word));
    group->setExclusive(true);
    return group->checkedButton() != nullptr;
}

std::string CheckedWord(const QButtonGroup* group) {
    // Gives the object name, not the caption, since the two can differ. Empty when no button is
    // checked.
    return group->checkedButton() != nullptr ? ToLatin1(group->checkedButton()->objectName()) : std::string();
}

bool OneIsSelected(const Document& document, EditMode mode) {
    return document.m_nEditMode == mode && document.GetSelection().size() == 1;
}

// False, and no change, when the selected sector has no name.
template <typename Control>
bool ChooseSelectedSector(Control* control, Document& document) {
    const CDataSector* sector = document.GetSelectedSector();
    if (sector == nullptr || sector->m_strName.empty()) return false;
    control->Choose(sector->m_strName);
    return true;
}

// Works on its own copy and puts "0" at the end as one more choice.
Lines WithSilence(Lines sounds) {
    sounds.emplace_back("0");
    return sounds;
}

}  // namespace

CInfChutePage::CInfChutePage() : target_(Named<NameList>("target")) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Target:"));
    layout->addWidget(target_);
}

void CInfChutePage::SetSectorNames(const Lines& names) {
    target_->SetNames(names);
}

void CInfChutePage::ParseLine(std::string_view parameters) {
    // A remark behind the name would keep it from matching a sector.
    target_->Choose(WithoutRemark(parameters));
}

std::optional<std::string> CInfChutePage::BuildLine() const {
    // With no target chosen there is no line, so Add and Update do nothing.
    return target_->Chosen().empty() ? std::nullopt : std::optional(target_->Chosen());
}

bool CInfChutePage::CanSelectFromMap(const Document& document) const {
    return OneIsSelected(document, EditMode::kSector);
}

void CInfChutePage::SelectFromMap(Document& document) {
    // The result is not needed: an unnamed sector just leaves the choice as it is.
    ChooseSelectedSector(target_, document);
}

CInfStopPage::CInfStopPage()
    : relative_(Named<QCheckBox>("relative", "@")),
      value_(Named<NameCombo>("value", true)),
      waits_(new QButtonGroup(this)),
      time_(Named<QLineEdit>("seconds")) {
    relative_->setToolTip("The value counts from where the elevator starts");
    auto* grid = new QGridLayout;
    LayOut(this, grid)->addStretch(1);
    grid->addWidget(relative_, 0, 0);
    grid->addWidget(value_, 0, 1);
    // "time" must stay first. Its button then lies in row 1 beside the seconds field, and the
    // connection below finds it as the front of the group.
    for (int row = 1; const char* word : {"time", "hold", "terminate", "complete"}) {
        grid->addWidget(AddWordButton(waits_, word), row++, 0);
    }
    grid->addWidget(time_, 1, 1);
    grid->setColumnStretch(1, 1);
    // Row 0 and the four words make 5 rows, so the empty row 5 takes the spare height and keeps
    // the controls together at the top.
    grid->setRowStretch(grid->rowCount(), 1);

    // The signal comes only when the button changes, so the field needs its first state set here.
    time_->setEnabled(false);
    connect(waits_->buttons().front(), &QRadioButton::toggled, time_, &QWidget::setEnabled);
    CheckWord(waits_, "hold");
}

void CInfStopPage::SetSectorNames(const Lines& names) {
    value_->SetNames(names);
}

void CInfStopPage::ParseLine(std::string_view parameters) {
    const StopForm form = StopForm::Parse(parameters);
    relative_->setChecked(form.relative);
    value_->Choose(form.value);
    // A wait that is none of the words is taken as a time. For "5" the first call clears all
    // buttons, then "time" is checked and the field shows 5. For "hold" the field stays empty, and
    // an empty wait leaves every button clear.
    if (!CheckWord(waits_, form.wait) && !form.wait.empty()) CheckWord(waits_, "time");
    ShowText(time_, CheckedWord(waits_) == "time" ? form.wait : "");
}

std::optional<std::string> CInfStopPage::BuildLine() const {
    const std::string wait = CheckedWord(waits_);
    // The word "time" itself is not passed on. With 5 typed the wait is "5", while "hold" goes
    // through as it is.
    return StopForm{relative_->isChecked(), value_->Chosen(), wait == "time" ? Typed(time_) : wait}.Build();
}

bool CInfStopPage::CanSelectFromMap(const Document& document) const {
    return OneIsSelected(document, EditMode::kSector);
}

void CInfStopPage::SelectFromMap(Document& document) {
    ChooseSelectedSector(value_, document);
}

CInfAdjoinPage::CInfAdjoinPage()
    : stop_(Named<QLineEdit>("stop")),
      sector1_(Named<NameCombo>("sector1")),
      wall1_(Named<QLineEdit>("wall1")),
      sector2_(Named<NameCombo>("sector2")),
      wall2_(Named<QLineEdit>("wall2")) {
    LayOut(
        this,
        Form(
            {{"stop:", stop_}, {"sector1:", sector1_}, {"wall1:", wall1_}, {"sector2:", sector2_}, {"wall2:", wall2_}}))
        ->addStretch(1);
}

void CInfAdjoinPage::SetSectorNames(const Lines& names) {
    sector1_->SetNames(names);
    sector2_->SetNames(names);
}

void CInfAdjoinPage::ParseLine(std::string_view parameters) {
    const AdjoinForm form = AdjoinForm::Parse(parameters);
    ShowText(stop_, form.stop);
    sector1_->Choose(form.sector1);
    ShowText(wall1_, form.wall1);
    sector2_->Choose(form.sector2);
    ShowText(wall2_, form.wall2);
}

std::optional<std::string> CInfAdjoinPage::BuildLine() const {
    // The braces fill the form by position, and these parts are all plain text. Two of them
    // swapped would still compile, but write a wrong line.
    return AdjoinForm{Typed(stop_), sector1_->Chosen(), Typed(wall1_), sector2_->Chosen(), Typed(wall2_)}.Build();
}

CInfMessagePage::CInfMessagePage()
    : stop_(Named<QLineEdit>("stop")),
      sector_(Named<NameCombo>("sector", true)),
      wall_(Named<QLineEdit>("wall")),
      parameter1_(Named<QLineEdit>("parameter1")),
      parameter2_(Named<QLineEdit>("parameter2")),
      words_(new QButtonGroup(this)) {
    constexpr int kRows = 6;
    QBoxLayout* layout = LayOut(this, Form({{"stop:", stop_},
                                            {"sector:", sector_},
                                            {"wall:", wall_},
                                            {"Parameter 1:", parameter1_},
                                            {"Parameter 2:", parameter2_}}));
    auto* grid = new QGridLayout;
    layout->addSpacing(16);
    layout->addLayout(grid, 1);
    for (int i = 0; const std::string_view word : kMessageWords) {
        QRadioButton* button = AddWordButton(words_, word);
        // Only the caption changes. The object name stays "lights", and that is what goes into the
        // line.
        if (word == "lights") button->setText("system lights");
        // Fills column by column: word 5 goes to row 5 of column 0, and word 6 to row 0 of column
        // 1.
        grid->addWidget(button, i % kRows, i / kRows);
        ++i;
    }
    grid->setRowStretch(kRows, 1);
}

void CInfMessagePage::SetSectorNames(const Lines& names) {
    sector_->SetNames(names);
}

void CInfMessagePage::ParseLine(std::string_view parameters) {
    const MessageForm form = MessageForm::Parse(parameters);
    ShowText(stop_, form.stop);
    sector_->Choose(form.sector);
    ShowText(wall_, form.wall);
    CheckWord(words_, form.word);
    // A word without a button leaves all buttons clear. It is kept here so that Update writes it
    // back instead of losing it.
    parsed_word_ = form.word;
    ShowText(parameter1_, form.parameter1);
    ShowText(parameter2_, form.parameter2);
}

std::optional<std::string> CInfMessagePage::BuildLine() const {
    // A checked button wins over the kept word, so the user can still replace a word that has no
    // button.
    const std::string word = words_->checkedButton() != nullptr ? CheckedWord(words_) : parsed_word_;
    const std::string line =
        MessageForm{Typed(stop_), sector_->Chosen(), Typed(wall_), word, Typed(parameter1_), Typed(parameter2_)}
            .Build();
    // The form answers with an empty text when it makes no line, which is turned into nothing for
    // the editor.
    return line.empty() ? std::nullopt : std::optional(line);
}

bool CInfMessagePage::CanSelectFromMap(const Document& document) const {
    return OneIsSelected(document, EditMode::kSector) || OneIsSelected(document, EditMode::kWall);
}

void CInfMessagePage::SelectFromMap(Document& document) {
    const bool named = ChooseSelectedSector(sector_, document);
    // With a sector selected the message has no wall, so an old number must go. With a wall
    // selected, its number makes sense only together with the name of its sector, so an unnamed
    // sector is an error and the wall field stays as it was.
    if (document.m_nEditMode == EditMode::kSector) {
        wall_->clear();
    } else if (named) {
        ShowInt(wall_, document.GetSelection().front().m_nWall);
    } else {
        throw Error("You must select a named sector.");
    }
}

CInfTextPage::CInfTextPage(std::string_view messages) : number_(Named<QLineEdit>("number")) {
    auto* text = Named<QPlainTextEdit>("messages", FromLatin1(messages));
    text->setReadOnly(true);
    // Long messages stay on one line each and are scrolled, so a message is easy to find by its
    // line.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(FixedFont());
    LayOut(this, Form({{"msg #:", number_}}))->addWidget(text, 4);
}

void CInfTextPage::ParseLine(std::string_view parameters) {
    ShowText(number_, WithoutRemark(parameters));
}

std::optional<std::string> CInfTextPage::BuildLine() const {
    return Typed(number_);
}

// Without a label the number field is hidden, but it still exists. A number found by ParseLine is
// held there and goes back into the line through BuildLine.
CInfPagePage::CInfPagePage(Lines sounds, const QString& number_label)
    : number_(Named<QLineEdit>("number", this)), sounds_(Named<NameList>("sounds")) {
    sounds_->SetNames(std::move(sounds));
    auto* layout = new QVBoxLayout(this);
    if (number_label.isEmpty()) {
        number_->hide();
    } else {
        QFormLayout* form = Form({{number_label, number_}});
        // Undoes the growth that Form sets, since a number needs little room.
        form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        layout->addLayout(form);
        layout->addWidget(new QLabel("voc file:"));
    }
    layout->addWidget(sounds_, 1);
}

void CInfPagePage::ParseLine(std::string_view parameters) {
    const SoundForm form = SoundForm::Parse(parameters);
    ShowText(number_, form.number);
    sounds_->Choose(form.sound);
    // The page has no control for the rest of the line, so it is kept here and BuildLine adds it
    // again.
    parsed_rest_ = form.rest;
}

std::optional<std::string> CInfPagePage::BuildLine() const {
    return SoundForm{Typed(number_), sounds_->Chosen(), parsed_rest_}.Build();
}

CInfSoundPage::CInfSoundPage(Lines sounds) : CInfPagePage(WithSilence(std::move(sounds)), "value:") {}

// Only an elevator has several sounds to tell apart.
void CInfSoundPage::OnSetActive(const CInfItem& item) {
    number_->setEnabled(item.IsType("sector"));
    // Runs whenever the page is loaded, so a number does not carry over to another item. The
    // editor parses a marked line after this, which brings that line's own number back.
    number_->clear();
}

std::optional<std::string> CInfLevelPage::BuildLine() const {
    // With no sound chosen, Update changes nothing, and New falls back on the editor's own value.
    return sounds_->Chosen().empty() ? std::nullopt : CInfPagePage::BuildLine();
}

CInfTexturePage::CInfTexturePage()
    : stop_(Named<QLineEdit>("stop")), flag_(Named<QLineEdit>("flag")), sector_(Named<NameCombo>("sector")) {
    LayOut(this, Form({{"stop:", stop_}, {"flag:", flag_}, {"sector:", sector_}}))->addStretch(1);
}

void CInfTexturePage::SetSectorNames(const Lines& names) {
    sector_->SetNames(names);
}

void CInfTexturePage::ParseLine(std::string_view parameters) {
    // The parts are shown as the form splits them. BuildLine below passes them back by position,
    // so stop, flag and sector must keep this order there.
    const TextureForm form = TextureForm::Parse(parameters);
    ShowText(stop_, form.stop);
    ShowText(flag_, form.flag);
    sector_->Choose(form.sector);
}

std::optional<std::string> CInfTexturePage::BuildLine() const {
    return TextureForm{Typed(stop_), Typed(flag_), sector_->Chosen()}.Build();
}

}  // namespace df::skarn
