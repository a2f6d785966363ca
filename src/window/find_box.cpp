#include "window/find_box.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "window/companion_window.h"
#include "window/window_look.h"

namespace cadrelle {

FindBox::FindBox(QWidget* mainWindow)
    : QDialog(mainWindow), text_(named(new QLineEdit, "FindWhat")),
      matchCase_(named(new QCheckBox(QStringLiteral("Match case")), "MatchCase")),
      animatedOnly_(named(new QCheckBox(QStringLiteral("Animated only")), "AnimatedOnly")),
      up_(named(new QRadioButton(QStringLiteral("Up")), "Up")),
      down_(named(new QRadioButton(QStringLiteral("Down")), "Down")),
      findNext_(named(new QPushButton(QStringLiteral("Find Next")), "FindNext"))
{
    setWindowTitle(QStringLiteral("Find"));
    setFont(mainWindow->font());
    auto* cancel = named(new QPushButton(QStringLiteral("Cancel")), "Cancel");
    findNext_->setDefault(true);
    down_->setChecked(true);

    auto* findWhat = new QLabel(QStringLiteral("Find what:"));
    findWhat->setBuddy(text_);
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(findWhat);
    textRow->addWidget(text_, 1);

    auto* direction = new QGroupBox(QStringLiteral("Direction"));
    auto* directions = new QHBoxLayout(direction);
    directions->addWidget(up_);
    directions->addWidget(down_);
    auto* options = new QVBoxLayout;
    options->addWidget(matchCase_);
    options->addWidget(animatedOnly_);
    auto* optionRow = new QHBoxLayout;
    optionRow->addLayout(options);
    optionRow->addWidget(direction);

    auto* fields = new QVBoxLayout;
    fields->addLayout(textRow);
    fields->addLayout(optionRow);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(findNext_);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* whole = new QHBoxLayout(this);
    whole->addLayout(fields, 1);
    whole->addLayout(buttons);
    whole->setSizeConstraint(QLayout::SetFixedSize);

    connect(findNext_, &QPushButton::clicked, this, &FindBox::findNextClicked);
    connect(cancel, &QPushButton::clicked, this, &FindBox::reject);
    connect(text_, &QLineEdit::textChanged, this, &FindBox::enableFindNext);
    connect(animatedOnly_, &QCheckBox::toggled, this, &FindBox::enableFindNext);
    enableFindNext();
}

// Beside the main window, where Qt would centre it on the entry list.
void FindBox::showForTyping()
{
    text_->selectAll();
    text_->setFocus();
    if (!isVisible()) {
        adjustSize();
        placeBesideMainWindow(this, parentWidget(), RightFirst);
    }
    show();
    raise();
    activateWindow();
}

FindRequest FindBox::request() const
{
    return {text_->text(), matchCase_->isChecked(), animatedOnly_->isChecked(), down_->isChecked()};
}

// As in Notepad, there is nothing to find without a text, unless any
// animated entry will do.
void FindBox::enableFindNext()
{
    findNext_->setEnabled(!text_->text().isEmpty() || animatedOnly_->isChecked());
}

} // namespace cadrelle
