/*
 * Shows a fixed-size block of picture buttons that speak for the player. A click passes the
 * button's index and the chat queue to the tables, then emits buttonSaid, so the widget holds no
 * message text beyond its tool tips and captions. refresh() copies hints and captions from the
 * tables; it runs once at the end of construction and has to be called again whenever the tables
 * change. The tables and the queue are kept by reference and must outlive the block.
 */
#include "windows/AutoChatButtons.h"

#include "crew/AutoChatTables.h"
#include "windows/PictureButton.h"
#include "windows/ToolTipStyle.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>

namespace th {

namespace {

// Each size is used twice: to cut frames from the picture strip and to size the button, so
// pictures are drawn at their own scale.
constexpr QSize letterSize{15, 16};
constexpr QSize mainSize{38, 15};
constexpr int lettersPerRow = 5;

// A button cut from a picture strip: one picture while up, another while held down.
class StripButton : public QAbstractButton {
public:
    StripButton(const QPixmap& up, const QPixmap& down, QWidget* parent)
        : QAbstractButton(parent), up_(up), down_(down) {
        setCursor(Qt::PointingHandCursor);
        // Without a focus policy, a click on the button leaves the keyboard focus where it was.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // isDown() turns false while a held mouse is dragged off the button, so the picture shows
        // whether a release would count as a click.
        const QPixmap& picture = isDown() ? down_ : up_;
        if (picture.isNull()) {
            painter.fillRect(rect(), isDown() ? Qt::darkGray : Qt::gray);
        } else {
            painter.drawPixmap(rect(), picture);
        }
    }

private:
    QPixmap up_;
    QPixmap down_;
};

// The index counts frames, not buttons: button k uses frame 2k while up and 2k + 1 while down.
// Frame 3 of the letter strip, the second letter held down, starts at x = 3 * 15 = 45. A strip
// that failed to load gives a null pixmap, which the button paints as plain grey.
QPixmap cut(const QPixmap& strip, int index, QSize size) {
    return strip.isNull() ? QPixmap()
                          : strip.copy(index * size.width(), 0, size.width(), size.height());
}

} // namespace

AutoChatButtons::AutoChatButtons(const AutoChatTables& tables, ChatQueue& queue,
                                 const QString& images, QWidget* parent)
    : QWidget(parent), tables_(tables), queue_(queue) {
    setObjectName(QStringLiteral("AutoChatButtons"));
    setGeometry(origin.x(), origin.y(), 80, 106);
    // Positions below are written in the right column's coordinates and shifted into the block's
    // own, so (61, 195) becomes (61, 0).
    const auto at = [](int x, int y) { return QPoint(x, y) - origin; };

    auto* settings =
        new PictureButton(QPixmap(images + QStringLiteral("/AutoChatSettings.png")),
                          QStringLiteral("Set messages for your AutoChat buttons here."), this);
    settings->setObjectName(QStringLiteral("AutoChatSettings"));
    settings->move(at(61, 195));
    connect(settings, &PictureButton::clicked, this, &AutoChatButtons::settingsPressed);

    const QPixmap mainStrip(images + QStringLiteral("/AutoChatMain.png"));
    for (int k = 0; k < AutoChatTables::mainCount; ++k) {
        auto* button = new StripButton(cut(mainStrip, 2 * k, mainSize),
                                       cut(mainStrip, 2 * k + 1, mainSize), this);
        button->setObjectName(QStringLiteral("AutoChatMain%1").arg(k + 1));
        // Two by two: even k goes left and odd k right, with the first pair at y = 207 and the
        // second at 222. For k = 3 that is (41, 222), or (41, 27) inside the block.
        button->setGeometry(QRect(at(k % 2 == 0 ? 3 : 41, k < 2 ? 207 : 222), mainSize));
        // The index is captured by value, and the message is looked up in the tables at the click,
        // so an edited message needs no new connection.
        connect(button, &QAbstractButton::clicked, this, [this, k] {
            tables_.sayMain(k, queue_);
            emit buttonSaid();
        });
        mains_[k] = button;

        // The caption lies over its button and lets the mouse through to it.
        auto* caption = new QLabel(this);
        caption->setObjectName(QStringLiteral("AutoChatCaption%1").arg(k + 1));
        caption->setTextFormat(Qt::PlainText);
        caption->setGeometry(button->geometry());
        caption->setAlignment(Qt::AlignCenter);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The disabled rule greys the caption of a button without a message. The tool tip style is
        // joined on because a widget's style sheet also reaches its tool tips.
        caption->setStyleSheet(
            QStringLiteral(
                "QLabel { color: white; font-weight: bold; } QLabel:disabled { color: gray; }") +
            toolTipStyle());
        captions_[k] = caption;
    }

    const QPixmap letterStrip(images + QStringLiteral("/AutoChatLetters.png"));
    for (int k = 0; k < AutoChatTables::letterCount; ++k) {
        auto* button = new StripButton(cut(letterStrip, 2 * k, letterSize),
                                       cut(letterStrip, 2 * k + 1, letterSize), this);
        button->setObjectName(QStringLiteral("AutoChat") + QChar(QLatin1Char('A' + k)));
        // Letters fill rows of five from left to right. For k = 7 the column is 2 and the row 1,
        // giving (33, 253), or (33, 58) inside the block. The fourth row ends at 285 + 16 - 195 =
        // 106, exactly the block's height.
        button->setGeometry(
            QRect(at(3 + 15 * (k % lettersPerRow), 237 + 16 * (k / lettersPerRow)), letterSize));
        connect(button, &QAbstractButton::clicked, this, [this, k] {
            tables_.sayLetter(k, queue_);
            emit buttonSaid();
        });
        letters_[k] = button;
    }
    refresh();
}

// An empty hint is taken as the sign that a button has no message. Such a letter button disappears
// altogether, while a main button disappears but leaves its caption in place, disabled and
// therefore grey. Safe to repeat, since it only sets properties on widgets made in the
// constructor.
void AutoChatButtons::refresh() {
    for (int k = 0; k < AutoChatTables::letterCount; ++k) {
        const QString hint = tables_.letterHint(k);
        letters_[k]->setToolTip(hint);
        letters_[k]->setVisible(!hint.isEmpty());
    }
    for (int k = 0; k < AutoChatTables::mainCount; ++k) {
        const QString hint = tables_.mainHint(k);
        mains_[k]->setToolTip(hint);
        mains_[k]->setVisible(!hint.isEmpty());
        captions_[k]->setText(tables_.mains()[k].key);
        captions_[k]->setToolTip(hint);
        captions_[k]->setEnabled(!hint.isEmpty());
        // The caption must stay above its button in the stacking order, or the picture would cover
        // the text.
        captions_[k]->raise();
    }
}

} // namespace th
