#include "window/preview/preview_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "data/animation_frames.h"
#include "platform/int_text.h"
#include "window/preview/frame_canvas.h"
#include "window/preview/frame_strip.h"
#include "window/preview/hue_chooser.h"
#include "window/preview/preview_hues.h"
#include "window/window_look.h"

namespace cadrelle {
namespace {

constexpr int Zooms = 4;
constexpr int RowSpacing = 4;
constexpr int FirstZoom = 2;
// The longest text of the frame's label, with the longest item numbers.
const char* const LongestFrameText = "frame 63 of 64: item -0080, unreadable";

QString speedText(int quarters)
{
    return QString::number(quarters / 4.0) + u'x';
}

QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
    auto* made = accessiblyNamed(new QPushButton(text, parent), name);
    made->setAutoDefault(true);
    return made;
}

QLabel* label(const QString& name, QWidget* parent)
{
    auto* made = new QLabel(parent);
    made->setObjectName(name);
    return made;
}

QHBoxLayout* labelled(const QString& text, QWidget* control)
{
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(text);
    caption->setBuddy(control);
    row->addWidget(caption);
    row->addWidget(control);
    return row;
}

Ground groundOf(Backdrop backdrop)
{
    switch (backdrop) {
    case Backdrop::Light: return Ground::Light;
    case Backdrop::Dark: return Ground::Dark;
    case Backdrop::Checkered: break;
    }
    return Ground::Transparent;
}

} // namespace

PreviewWindow::PreviewWindow(std::unique_ptr<FrameTicker> ticker, PreviewHues& hues, QWidget* parent)
    : QWidget(parent, Qt::Window), ticker_(std::move(ticker)), hues_(hues)
{
    ticker_->onTick([this] { advance(); });
    // The main window ends the program; this one only goes with it.
    setAttribute(Qt::WA_QuitOnClose, false);
    makeControls();
    layOut();
    connectControls();
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::makeControls()
{
    canvas_ = new FrameCanvas(this);
    canvas_->setObjectName(QStringLiteral("Canvas"));
    back_ = button(QStringLiteral("Step back"), QStringLiteral("< Back"), this);
    playPause_ = button(QStringLiteral("Play or pause"), QStringLiteral("Pause"), this);
    forward_ = button(QStringLiteral("Step forward"), QStringLiteral("Next >"), this);
    frameLabel_ = label(QStringLiteral("Frame"), this);
    // Of a fixed size, so that its text, new at every frame, lays nothing out again.
    const QFontMetrics metrics = frameLabel_->fontMetrics();
    const int longest = metrics.horizontalAdvance(QString::fromLatin1(LongestFrameText));
    frameLabel_->setFixedSize(longest + metrics.averageCharWidth(), metrics.height());
    speed_ = accessiblyNamed(new QComboBox(this), QStringLiteral("Speed"));
    for (const int quarters : SpeedQuarters)
        speed_->addItem(speedText(quarters), quarters);
    speed_->setCurrentIndex(speed_->findData(GameSpeedQuarters));
    zoom_ = accessiblyNamed(new QComboBox(this), QStringLiteral("Zoom"));
    for (int zoom = 1; zoom <= Zooms; ++zoom)
        zoom_->addItem(QString::number(zoom) + u'x', zoom);
    zoom_->setCurrentIndex(FirstZoom - 1);
    canvas_->setZoom(FirstZoom);
    backdrop_ = accessiblyNamed(new QComboBox(this), QStringLiteral("Background"));
    backdrop_->addItem(QStringLiteral("light"), static_cast<int>(Backdrop::Light));
    backdrop_->addItem(QStringLiteral("dark"), static_cast<int>(Backdrop::Dark));
    backdrop_->addItem(QStringLiteral("checkered"), static_cast<int>(Backdrop::Checkered));
    animationFlag_ = new QCheckBox(QStringLiteral("Animation flag (tiledata.mul)"), this);
    animationFlag_->setObjectName(QStringLiteral("AnimationFlag"));
    hue_ = accessiblyNamed(new QSpinBox(this), QStringLiteral("Hue"));
    hue_->setRange(0, ClassicHueCount);
    hueName_ = label(QStringLiteral("HueName"), this);
    chooseHue_ = button(QStringLiteral("Choose hue"), QStringLiteral("Choose…"), this);
    exportGif_ = button(QStringLiteral("Export as GIF"), QStringLiteral("Export as GIF…"), this);
    exportStrip_ = button(QStringLiteral("Export as PNG strip"), QStringLiteral("Export as PNG strip…"), this);
    rateLabel_ = label(QStringLiteral("Rate"), this);
    strip_ = new FrameStrip;
    strip_->setObjectName(QStringLiteral("Strip"));
    stripArea_ = new QScrollArea(this);
    stripArea_->setWidget(strip_);
    stripArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stripArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    stripArea_->setFixedHeight(strip_->sizeHint().height() + stripArea_->horizontalScrollBar()->sizeHint().height() +
                               2 * stripArea_->frameWidth());
    artLabel_ = label(QStringLiteral("Art"), this);
    artLabel_->setWordWrap(true);
}

void PreviewWindow::layOut()
{
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(playPause_);
    buttons->addWidget(forward_);
    buttons->addWidget(frameLabel_);
    buttons->addStretch(1);
    auto* choices = new QHBoxLayout;
    choices->addLayout(labelled(QStringLiteral("Speed"), speed_));
    choices->addLayout(labelled(QStringLiteral("Zoom"), zoom_));
    choices->addLayout(labelled(QStringLiteral("Background"), backdrop_));
    choices->addWidget(animationFlag_);
    choices->addStretch(1);
    // One row for the hue and the exports, and the rows a little closer, so
    // that on a screen of 1024 x 768 the window still finds room below the
    // main window's lists.
    auto* hueAndExports = labelled(QStringLiteral("Hue"), hue_);
    hueAndExports->addWidget(chooseHue_);
    hueAndExports->addWidget(hueName_, 1);
    hueAndExports->addWidget(exportGif_);
    hueAndExports->addWidget(exportStrip_);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(RowSpacing);
    column->addWidget(canvas_, 1);
    column->addLayout(buttons);
    column->addLayout(choices);
    column->addLayout(hueAndExports);
    column->addWidget(rateLabel_);
    column->addWidget(stripArea_);
    column->addWidget(artLabel_);
}

void PreviewWindow::connectControls()
{
    connect(playPause_, &QPushButton::clicked, this, [this] { setPlaying(!playing_); });
    connect(back_, &QPushButton::clicked, this, [this] { step(-1); });
    connect(forward_, &QPushButton::clicked, this, [this] { step(1); });
    connect(speed_, &QComboBox::currentIndexChanged, this, [this] {
        rateLabel_->setText(rateText());
        updateTicker();
    });
    connect(zoom_, &QComboBox::currentIndexChanged, this, [this] {
        canvas_->setZoom(zoom_->currentData().toInt());
        growToFit();
    });
    connect(hue_, &QSpinBox::valueChanged, this, [this] { showHue(); });
    connect(chooseHue_, &QPushButton::clicked, this, [this] { openHueList(); });
    connect(animationFlag_, &QCheckBox::clicked, this, [this](bool on) {
        showAnimationFlag();
        emit animationFlagClicked(on);
    });
    connect(exportGif_, &QPushButton::clicked, this, [this] { emit exportRequested(ExportKind::Gif); });
    connect(exportStrip_, &QPushButton::clicked, this, [this] { emit exportRequested(ExportKind::PngStrip); });
    connect(backdrop_, &QComboBox::currentIndexChanged, this, [this] {
        const auto backdrop = static_cast<Backdrop>(backdrop_->currentData().toInt());
        canvas_->setBackdrop(backdrop);
        strip_->setBackdrop(backdrop);
    });
}

void PreviewWindow::showEntry(PreviewedEntry entry)
{
    const bool sameEntry = entry.number == entry_.number;
    canvas_->showFrame(nullptr);
    entry_ = std::move(entry);
    if (!sameEntry || current_ >= frameCount())
        current_ = 0;
    setWindowTitle(entry_.title);
    canvas_->setBox(boxOf(entry_.frames));
    updateHueBox();
    showHue();
    showAnimationFlag();
    rateLabel_->setText(rateText());
    // A cut hues.mul is named where it shows; any other in the Hue box's tooltip.
    artLabel_->setText(hues_.cut() ? entry_.artSource + u'\n' + hues_.sourceText() : entry_.artSource);
    updateControls();
    updateTicker();
    growToFit();
}

// As the entry holds it until the document says otherwise, so that a click
// that changes nothing shows nothing changed.
void PreviewWindow::showAnimationFlag(ShownFlag flag)
{
    entry_.animationFlag = std::move(flag);
    showAnimationFlag();
}

void PreviewWindow::showAnimationFlag()
{
    const ShownFlag& flag = entry_.animationFlag;
    animationFlag_->setEnabled(flag.on.has_value());
    animationFlag_->setChecked(flag.on.value_or(false));
    animationFlag_->setToolTip(flag.tip);
}

int PreviewWindow::hue() const
{
    return hue_->value();
}

ExportChoices PreviewWindow::exportStart() const
{
    return {zoom_->currentData().toInt(), groundOf(static_cast<Backdrop>(backdrop_->currentData().toInt())), true};
}

// Without a hues.mul the box is off at 0, and its tooltip says where the
// preview looked; it offers every hue the file may hold.
void PreviewWindow::updateHueBox()
{
    const bool found = hues_.found();
    const QSignalBlocker quiet(hue_);
    hue_->setMaximum(hues_.highestHue());
    if (!found)
        hue_->setValue(0);
    for (QWidget* control : std::initializer_list<QWidget*>{hue_, chooseHue_}) {
        control->setEnabled(found);
        control->setToolTip(hues_.sourceText());
    }
}

// The canvas and the strip show the frames in the chosen hue at once.
void PreviewWindow::showHue()
{
    canvas_->showFrame(nullptr);
    hued_ = hues_.hued(entry_.frames, hue());
    hueName_->setText(hues_.nameText(hue()));
    strip_->setFrames(shownFrames());
    showCurrentFrame();
}

void PreviewWindow::openHueList()
{
    const HueTable* table = hues_.table();
    if (table == nullptr) {
        hueName_->setText(hues_.readError());
        return;
    }
    if (const std::optional<int> chosen = chooseHue(this, *table, hue()))
        hue_->setValue(*chosen);
}

void PreviewWindow::setPlaying(bool playing)
{
    playing_ = playing;
    updateControls();
    updateTicker();
}

void PreviewWindow::step(int by)
{
    playing_ = false;
    current_ = (current_ + by + frameCount()) % frameCount();
    showCurrentFrame();
    updateControls();
    updateTicker();
}

void PreviewWindow::advance()
{
    current_ = (current_ + 1) % frameCount();
    showCurrentFrame();
}

void PreviewWindow::showCurrentFrame()
{
    if (entry_.frames.empty())
        return;
    canvas_->showFrame(&shownFrames()[static_cast<std::size_t>(current_)]);
    strip_->setCurrent(current_);
    keepCurrentCellInView();
    frameLabel_->setText(frameText());
}

// A page at a time: a cell out of view scrolls the strip to start with it,
// rather than at every frame, which would repaint the whole strip each time.
void PreviewWindow::keepCurrentCellInView()
{
    const QRect cell = strip_->cellRect(current_);
    QScrollBar* bar = stripArea_->horizontalScrollBar();
    const int shownWidth = stripArea_->viewport()->width();
    if (cell.left() < bar->value() || cell.right() >= bar->value() + shownWidth)
        bar->setValue(cell.left());
}

void PreviewWindow::updateControls()
{
    for (QPushButton* control : {back_, playPause_, forward_})
        control->setEnabled(canPlay());
    for (QPushButton* control : {exportGif_, exportStrip_})
        control->setEnabled(!entry_.frames.empty());
    playPause_->setText(playing_ ? QStringLiteral("Pause") : QStringLiteral("Play"));
}

void PreviewWindow::updateTicker()
{
    if (!isVisible() || !playing_ || !canPlay()) {
        ticker_->stop();
        return;
    }
    if (!ticker_->running() || period() != tickerPeriod_) {
        tickerPeriod_ = period();
        ticker_->start(tickerPeriod_);
    }
}

// Grows to show the whole canvas where the screen has room, and never shrinks
// below the size the user gave it.
void PreviewWindow::growToFit()
{
    QSize wanted = sizeHint();
    if (screen() != nullptr)
        wanted = wanted.boundedTo(screen()->availableSize() * 9 / 10);
    if (wanted.width() > width() || wanted.height() > height())
        resize(size().expandedTo(wanted));
}

bool PreviewWindow::canPlay() const
{
    return entry_.animated && frameCount() > 1;
}

std::chrono::microseconds PreviewWindow::period() const
{
    return framePeriod(frameDuration(entry_.frameInterval), speedQuarters());
}

int PreviewWindow::speedQuarters() const
{
    return speed_->currentData().toInt();
}

QString PreviewWindow::frameText() const
{
    const PreviewFrame& frame = entry_.frames[static_cast<std::size_t>(current_)];
    const QString mark = markOf(frame.art.state);
    const QString item = QStringLiteral("item ") + QString::fromStdString(hex4(frame.item)) +
                         (mark.isEmpty() ? QString() : QStringLiteral(", ") + mark);
    if (!entry_.animated)
        return QStringLiteral("no animation: ") + item;
    return QStringLiteral("frame %1 of %2: ").arg(current_).arg(frameCount()) + item;
}

QString PreviewWindow::rateText() const
{
    if (!entry_.animated)
        return QStringLiteral("still: FrameCount is 0");
    const double micro = static_cast<double>(period().count());
    const QString interval = entry_.frameInterval == 0 ? QStringLiteral("FrameInterval 0, played as 1")
                                                       : QStringLiteral("FrameInterval %1").arg(entry_.frameInterval);
    return QStringLiteral("%1 frames a second, %2 ms a frame (%3, at %4)")
        .arg(QString::number(1e6 / micro, 'g', 3), QString::number(micro / 1000.0, 'g', 6), interval,
             speedText(speedQuarters()));
}

void PreviewWindow::showEvent(QShowEvent* event)
{
    strip_->waitForFirstPaint();
    QWidget::showEvent(event);
    updateTicker();
}

void PreviewWindow::hideEvent(QHideEvent* event)
{
    ticker_->stop();
    QWidget::hideEvent(event);
}

// A closed preview lets go of its pictures and plays again when it reopens.
void PreviewWindow::closeEvent(QCloseEvent* event)
{
    ticker_->stop();
    canvas_->showFrame(nullptr);
    strip_->setFrames({});
    entry_ = {};
    hued_.reset();
    current_ = 0;
    playing_ = true;
    updateControls();
    event->accept();
}

} // namespace cadrelle
