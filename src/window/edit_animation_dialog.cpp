#include "window/edit_animation_dialog.h"

#include <cstdint>
#include <string>

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/animation_edit.h"
#include "data/animation_frames.h"
#include "data/frame_notation.h"
#include "platform/int_text.h"
#include "window/anim_document.h"
#include "window/entry_list_model.h"
#include "window/every_frame_item_command.h"
#include "window/handler_guard.h"
#include "window/window_look.h"

namespace cadrelle {
namespace {

QLineEdit* fieldShowing(const std::string& text, const char* name)
{
    return named(new QLineEdit(QString::fromStdString(text)), name);
}

QLabel* labelOf(QLineEdit* field, const QString& text)
{
    auto* label = new QLabel(text);
    label->setBuddy(field);
    return label;
}

// A field with the unit of its value beside it.
QHBoxLayout* withUnit(QLineEdit* field, const QString& unit)
{
    auto* row = new QHBoxLayout;
    row->addWidget(field);
    row->addWidget(new QLabel(unit), 1);
    return row;
}

struct TypedByte {
    std::optional<std::uint8_t> value;
    QString fault;
};

// The interval and the start delay are whole bytes, typed as the main
// window's fields take numbers, but never cut to their low 8 bits.
TypedByte typedByte(const QString& what, const QLineEdit* field)
{
    const QString text = field->text();
    const std::optional<std::int32_t> value = parseIntText(text.toStdString());
    if (!value)
        return {std::nullopt, what + QStringLiteral(" \"") + text + QStringLiteral("\" is not a number")};
    if (*value < 0 || *value > 255)
        return {std::nullopt, what + u' ' + QString::number(*value) + QStringLiteral(" is outside 0 to 255")};
    return {static_cast<std::uint8_t>(*value), {}};
}

} // namespace

struct EditAnimationDialog::Typed {
    std::optional<AnimationEdit> edit;
    QString fault;
};

EditAnimationDialog::EditAnimationDialog(QWidget* mainWindow, AnimDocument& document, UserDialogs& dialogs, int entry)
    : QDialog(mainWindow), document_(document), dialogs_(dialogs), entry_(entry),
      frames_(fieldShowing(writeFrameNotation(frameValues(document.table().entry(entry))), "FramesLine")),
      interval_(fieldShowing(std::to_string(document.table().entry(entry).FrameInterval), "Interval")),
      startDelay_(fieldShowing(std::to_string(document.table().entry(entry).Byte67), "StartDelay")),
      meaning_(named(new QLabel, "Meaning")), droppedNote_(named(new QLabel, "DroppedNote")),
      ok_(named(new QPushButton(QStringLiteral("OK")), "OK")),
      apply_(named(new QPushButton(QStringLiteral("&Apply")), "Apply")),
      everyFrameItem_(
          named(new QPushButton(QStringLiteral("&Give every frame's item this animation")), "EveryFrameItem"))
{
    setObjectName(QStringLiteral("EditAnimation"));
    setWindowTitle(QStringLiteral("Edit animation - ") + entryNumberText(entry) + u' ' +
                   shownName(document.table().names(), entry));
    setFont(mainWindow->font());
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* cancel = named(new QPushButton(QStringLiteral("Cancel")), "Cancel");
    layOut(cancel);
    connectControls(cancel);
    showWhatTypedMeans();
    frames_->selectAll();
    frames_->setFocus();
}

void EditAnimationDialog::layOut(QPushButton* cancel)
{
    auto* fields = new QFormLayout;
    fields->addRow(labelOf(frames_, QStringLiteral("&Frames:")), frames_);
    fields->addRow(labelOf(interval_, QStringLiteral("&Interval:")),
                   withUnit(interval_, QStringLiteral("\u00d7 50 ms a frame")));
    fields->addRow(labelOf(startDelay_, QStringLiteral("&Start delay:")),
                   withUnit(startDelay_, QStringLiteral("\u00d7 50 ms before the animation starts")));
    frames_->setMinimumWidth(frames_->fontMetrics().averageCharWidth() * 40);
    for (QLabel* line : {meaning_, droppedNote_})
        line->setWordWrap(true);

    ok_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(everyFrameItem_);
    buttons->addStretch();
    for (QPushButton* button : {ok_, apply_, cancel})
        buttons->addWidget(button);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(fields);
    whole->addWidget(meaning_);
    whole->addWidget(droppedNote_);
    whole->addLayout(buttons);
    whole->setSizeConstraint(QLayout::SetFixedSize);
}

void EditAnimationDialog::connectControls(QPushButton* cancel)
{
    connect(ok_, &QPushButton::clicked, this, guardedHandler(dialogs_, this, &EditAnimationDialog::okClicked));
    connect(apply_, &QPushButton::clicked, this, guardedHandler(dialogs_, this, &EditAnimationDialog::applyClicked));
    connect(everyFrameItem_, &QPushButton::clicked, this,
            guardedHandler(dialogs_, this, &EditAnimationDialog::everyFrameItemClicked));
    connect(cancel, &QPushButton::clicked, this, &EditAnimationDialog::reject);
    for (QLineEdit* field : {frames_, interval_, startDelay_})
        connect(field, &QLineEdit::textChanged, this, &EditAnimationDialog::showWhatTypedMeans);
    // What would be dropped depends on the entry as it is now, after each Apply.
    connect(&document_, &AnimDocument::entriesChanged, this, &EditAnimationDialog::showWhatTypedMeans);
}

EditAnimationDialog::Typed EditAnimationDialog::typed() const
{
    FrameNotation frames = parseFrameNotation(frames_->text().toStdString());
    if (!frames.valid())
        return {std::nullopt, QString::fromStdString(frames.error)};
    const TypedByte interval = typedByte(QStringLiteral("interval"), interval_);
    if (!interval.value)
        return {std::nullopt, interval.fault};
    const TypedByte startDelay = typedByte(QStringLiteral("start delay"), startDelay_);
    if (!startDelay.value)
        return {std::nullopt, startDelay.fault};
    return {AnimationEdit{std::move(frames.values), *interval.value, *startDelay.value}, {}};
}

std::optional<EditedEntry> EditAnimationDialog::editedEntry() const
{
    const Typed now = typed();
    if (!now.edit)
        return std::nullopt;
    return applyAnimationEdit(document_.table().entry(entry_), *now.edit);
}

void EditAnimationDialog::showWhatTypedMeans()
{
    const Typed now = typed();
    meaning_->setText(now.edit ? QString::fromStdString(describeAnimation(entry_, now.edit->frames, now.edit->interval))
                               : now.fault);
    ok_->setEnabled(now.edit.has_value());
    apply_->setEnabled(now.edit.has_value());
    everyFrameItem_->setEnabled(now.edit && !now.edit->frames.empty());
    const AnimEntry& current = document_.table().entry(entry_);
    const bool drops = now.edit && applyAnimationEdit(current, *now.edit).droppedHiddenValues;
    droppedNote_->setText(QStringLiteral("%1 holds values other than 0 past its FrameCount of %2: they become 0.")
                              .arg(entryNumberText(entry_))
                              .arg(current.FrameCount));
    droppedNote_->setVisible(drops);
}

// A text with a fault changes nothing.
bool EditAnimationDialog::applyTyped()
{
    const std::optional<EditedEntry> edited = editedEntry();
    if (!edited)
        return false;
    document_.setEntry(entry_, edited->values,
                       (QStringLiteral("Edit animation of ") + entryNumberText(entry_)).toStdString());
    return true;
}

void EditAnimationDialog::okClicked()
{
    if (applyTyped())
        accept();
}

void EditAnimationDialog::applyClicked()
{
    applyTyped();
}

void EditAnimationDialog::everyFrameItemClicked()
{
    if (const std::optional<EditedEntry> edited = editedEntry())
        giveEveryFrameItemTheAnimation(document_, dialogs_, entry_, edited->values);
}

} // namespace cadrelle
