#include "window/preview/hue_chooser.h"

#include <vector>

#include <QAbstractListModel>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "window/preview/preview_hues.h"

namespace cadrelle {
namespace {

constexpr int SwatchWidth = 6;
constexpr int RowPadding = 3;
constexpr int NameLetters = 22;

struct ListedHue {
    int number;
    QString name;
    Hue hue;
};

// The hues that the filter lets through, one row each.
class HueListModel : public QAbstractListModel {
public:
    explicit HueListModel(const HueTable& table)
    {
        for (int number = 1; number <= table.count(); ++number) {
            Hue hue = *table.hue(number);
            QString name = hueNameText(hue);
            all_.push_back({number, std::move(name), std::move(hue)});
        }
        filter({});
    }

    void filter(const QString& text)
    {
        beginResetModel();
        shown_.clear();
        for (std::size_t i = 0; i < all_.size(); ++i)
            if (hueMatches(all_[i].number, all_[i].name, text))
                shown_.push_back(i);
        endResetModel();
    }

    const ListedHue& listed(int row) const { return all_[shown_[static_cast<std::size_t>(row)]]; }
    int rowOf(int number) const
    {
        for (std::size_t row = 0; row < shown_.size(); ++row)
            if (all_[shown_[row]].number == number)
                return static_cast<int>(row);
        return -1;
    }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(shown_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
            return {};
        const ListedHue& hue = listed(index.row());
        return QString::number(hue.number) + u' ' + hue.name;
    }

private:
    std::vector<ListedHue> all_;
    std::vector<std::size_t> shown_;
};

// A row: the number, the name and the 32 colours.
class HueRowDelegate : public QStyledItemDelegate {
public:
    HueRowDelegate(const HueListModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);

        const ListedHue& hue = model_.listed(index.row());
        const QFontMetrics metrics = option.fontMetrics;
        const QRect row = option.rect.adjusted(RowPadding, 0, -RowPadding, 0);
        const int numberWidth = metrics.horizontalAdvance(QStringLiteral("00000"));
        const int nameWidth = metrics.averageCharWidth() * NameLetters;
        painter->setPen(
            option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(QRect(row.left(), row.top(), numberWidth, row.height()), Qt::AlignRight | Qt::AlignVCenter,
                          QString::number(hue.number));
        const QRect name(row.left() + numberWidth + metrics.averageCharWidth(), row.top(), nameWidth, row.height());
        painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(hue.name, Qt::ElideRight, nameWidth));
        const int barLeft = name.right() + metrics.averageCharWidth();
        for (int level = 0; level < HueColourCount; ++level)
            painter->fillRect(QRect(barLeft + level * SwatchWidth, row.top() + RowPadding, SwatchWidth,
                                    row.height() - 2 * RowPadding),
                              QColor::fromRgb(hue.hue.colours[static_cast<std::size_t>(level)]));
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        const QFontMetrics metrics = option.fontMetrics;
        return {metrics.horizontalAdvance(QStringLiteral("00000")) + metrics.averageCharWidth() * (NameLetters + 2) +
                    HueColourCount * SwatchWidth + 2 * RowPadding,
                metrics.height() + 2 * RowPadding};
    }

private:
    const HueListModel& model_;
};

// The arrow and page keys in the filter move through the list, so that
// typing and choosing need no change of focus.
class ListKeys : public QObject {
public:
    ListKeys(QListView* list, QObject* parent) : QObject(parent), list_(list) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_PageUp && key != Qt::Key_PageDown)
            return false;
        QKeyEvent copy(QEvent::KeyPress, key, static_cast<QKeyEvent*>(event)->modifiers());
        QCoreApplication::sendEvent(list_, &copy);
        return true;
    }

private:
    QListView* list_;
};

void chooseRow(QListView* list, int row)
{
    if (row < 0 || row >= list->model()->rowCount())
        return;
    const QModelIndex index = list->model()->index(row, 0);
    list->setCurrentIndex(index);
    list->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

} // namespace

bool hueMatches(int number, const QString& name, const QString& filter)
{
    const QString text = filter.trimmed();
    return text.isEmpty() || QString::number(number).startsWith(text) || name.contains(text, Qt::CaseInsensitive);
}

std::optional<int> chooseHue(QWidget* parent, const HueTable& hues, int current)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ChooseHue"));
    dialog.setWindowTitle(QStringLiteral("Choose a hue"));
    auto* filter = new QLineEdit(&dialog);
    filter->setObjectName(QStringLiteral("HueFilter"));
    filter->setAccessibleName(QStringLiteral("Find a hue by its number or name"));
    auto* caption = new QLabel(QStringLiteral("&Find by number or name"), &dialog);
    caption->setBuddy(filter);
    HueListModel model(hues);
    auto* list = new QListView(&dialog);
    list->setObjectName(QStringLiteral("Hues"));
    list->setUniformItemSizes(true);
    list->setModel(&model);
    auto* delegate = new HueRowDelegate(model, list);
    list->setItemDelegate(delegate);
    list->setMinimumWidth(delegate->sizeHint(QStyleOptionViewItem(), {}).width() + 2 * list->frameWidth() + 24);
    filter->installEventFilter(new ListKeys(list, &dialog));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListView::activated, &dialog, &QDialog::accept);
    QObject::connect(filter, &QLineEdit::textChanged, &dialog, [&](const QString& text) {
        model.filter(text);
        chooseRow(list, 0);
        buttons->button(QDialogButtonBox::Ok)->setEnabled(model.rowCount({}) > 0);
    });
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(caption);
    column->addWidget(filter);
    column->addWidget(list);
    column->addWidget(buttons);
    chooseRow(list, std::max(0, model.rowOf(current)));
    filter->setFocus();

    if (dialog.exec() != QDialog::Accepted || !list->currentIndex().isValid())
        return std::nullopt;
    return model.listed(list->currentIndex().row()).number;
}

} // namespace cadrelle
