// The two schematic windows driven offscreen: layout, the picture decoded on first
// show and stretched over the image area, modal showing, closing, and a damaged picture.
#include "qtest_main.h"

#include "schematics/Unit10.h"
#include "schematics/pictures.h"
#include "schematics/unit55.h"
#include "ui/messages.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

using kolvera::schematics::SchematicForm;
using kolvera::schematics::StretchedImage;

namespace {

using Factory = std::function<SchematicForm*()>;

struct Expected {
    QString caption;
    QString bevel;
    QSize imageArea;
    QSize pictureSize;
};

// Bounding box of the dark pixels, as fractions of the image's width and height.
QRectF darkBox(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(row[x]) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    return QRectF(double(left) / image.width(), double(top) / image.height(),
                  double(right + 1 - left) / image.width(),
                  double(bottom + 1 - top) / image.height());
}

// Runs `inside` from within the modal loop of form->showModal(), then returns when the
// form has been hidden (by `inside` or by the fallback, which fails the test).
void runModal(SchematicForm* form, const std::function<void()>& inside) {
    bool ran = false;
    QTimer::singleShot(0, form, [&] {
        ran = true;
        inside();
    });
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, form, [form] { form->hide(); });
    fallback.start(20000);
    form->showModal();
    QVERIFY(ran);
    QVERIFY2(fallback.isActive(), "the window did not close from within its modal loop");
}

} // namespace

Q_DECLARE_METATYPE(Factory)
Q_DECLARE_METATYPE(Expected)

class TestSchematicWindows : public QObject {
    Q_OBJECT

private:
    void addWindowRows() {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<Expected>("expected");
        QTest::newRow("travel TForm9")
            << Factory([] { return new TForm9; })
            << Expected{QStringLiteral("Schemat mechanizmu jazdy suwnicy hakowej"),
                        QStringLiteral("Bevel1"),
                        {771, 467},
                        {566, 313}};
        QTest::newRow("hoisting TForm10")
            << Factory([] { return new TForm10; })
            << Expected{QStringLiteral("Schemat mechanizmu podnoszenia suwnicy hakowej"),
                        QStringLiteral("Bevel2"),
                        {697, 535},
                        {2154, 1681}};
    }

private slots:
    void layoutAtFirstShow_data() { addWindowRows(); }
    void layoutAtFirstShow() {
        QFETCH(Factory, make);
        QFETCH(Expected, expected);
        std::unique_ptr<SchematicForm> form(make());

        QCOMPARE(form->windowTitle(), expected.caption);
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(form->minimumSize().width() < 100 && form->maximumSize().width() > 5000);

        // Menu: "&Plik" holding the single item "&Zamknij".
        auto* menuBar = form->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
        QVERIFY(menuBar);
        QCOMPARE(menuBar->actions().size(), 1);
        QMenu* plik = menuBar->actions().first()->menu();
        QVERIFY(plik);
        QCOMPARE(plik->title(), QStringLiteral("&Plik"));
        QCOMPARE(plik->actions().size(), 1);
        QCOMPARE(plik->actions().first()->text(), QStringLiteral("&Zamknij"));
        QCOMPARE(plik->actions().first()->objectName(), QStringLiteral("Zamknij1"));

        // Nothing decoded yet: that waits for the first showing.
        QVERIFY(!form->pictureDecoded());
        form->show();

        // Bevel on top, full width, 9 high; the panel fills the rest; the image fills the
        // panel inside its 1-pixel raised border, initially at the given image area.
        auto* bevel = form->findChild<QFrame*>(expected.bevel);
        auto* panel = form->findChild<QFrame*>(QStringLiteral("Panel1"));
        auto* image = form->findChild<StretchedImage*>(QStringLiteral("Image1"));
        QVERIFY(bevel && panel && image);
        QCOMPARE(bevel->geometry(), QRect(0, menuBar->height(), form->width(), 9));
        QCOMPARE(panel->geometry(), QRect(0, bevel->geometry().bottom() + 1, form->width(),
                                          form->height() - bevel->geometry().bottom() - 1));
        QCOMPARE(panel->frameStyle(), QFrame::Panel | QFrame::Raised);
        QCOMPARE(panel->lineWidth(), 1);
        QCOMPARE(image->geometry(), panel->contentsRect());
        QCOMPARE(image->size(), expected.imageArea);
        form->close();
    }

    void backgrounds() {
        std::unique_ptr<SchematicForm> travel(new TForm9);
        std::unique_ptr<SchematicForm> hoisting(new TForm10);
        QCOMPARE(travel->palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(hoisting->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Button));
    }

    void firstShowDecodesThePictureOnce_data() { addWindowRows(); }
    void firstShowDecodesThePictureOnce() {
        QFETCH(Factory, make);
        QFETCH(Expected, expected);
        std::unique_ptr<SchematicForm> form(make());
        form->show();
        QVERIFY(form->pictureDecoded());
        QCOMPARE(form->image()->picture().size(), expected.pictureSize);
        const qint64 key = form->image()->picture().cacheKey();
        form->close();
        QVERIFY(form->isHidden());
        form->show();
        QCOMPARE(form->image()->picture().cacheKey(), key);
        form->close();
    }

    // The picture covers the image area exactly, in both directions independently: the
    // drawing occupies the same fractions of width and height at every window shape.
    void pictureStretchesWithTheWindow_data() {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<QSize>("windowSize");
        const Factory travel = [] { return new TForm9; };
        const Factory hoisting = [] { return new TForm10; };
        QTest::newRow("travel wide") << travel << QSize(1100, 300);
        QTest::newRow("travel tall") << travel << QSize(320, 700);
        QTest::newRow("travel small") << travel << QSize(200, 160);
        QTest::newRow("hoisting wide") << hoisting << QSize(1000, 330);
        QTest::newRow("hoisting tall") << hoisting << QSize(360, 760);
        QTest::newRow("hoisting large") << hoisting << QSize(1200, 900);
    }
    void pictureStretchesWithTheWindow() {
        QFETCH(Factory, make);
        QFETCH(QSize, windowSize);
        std::unique_ptr<SchematicForm> form(make());
        form->show();
        const QRectF original = darkBox(form->image()->picture());
        QVERIFY(!original.isEmpty());

        form->resize(windowSize);
        QCOMPARE(form->size(), windowSize);
        auto* panel = form->findChild<QFrame*>(QStringLiteral("Panel1"));
        QCOMPARE(panel->width(), windowSize.width());
        QCOMPARE(panel->geometry().bottom(), windowSize.height() - 1);
        QCOMPARE(form->image()->geometry(), panel->contentsRect());

        const QImage shown = form->image()->grab().toImage();
        QCOMPARE(shown.size(), form->image()->size());
        const QRectF box = darkBox(shown);
        // Scaling blurs a line by about a pixel either way.
        const double tolX = 0.01 + 2.0 / shown.width(), tolY = 0.01 + 2.0 / shown.height();
        QVERIFY2(qAbs(box.left() - original.left()) < tolX, "left edge");
        QVERIFY2(qAbs(box.right() - original.right()) < tolX, "right edge");
        QVERIFY2(qAbs(box.top() - original.top()) < tolY, "top edge");
        QVERIFY2(qAbs(box.bottom() - original.bottom()) < tolY, "bottom edge");
        form->close();
    }

    // Modal: other windows of the program take no input; "&Zamknij" or the title bar's
    // close button hides the window and ends the modal loop; the size the user gave the
    // window is there again at the next showing.
    void modalShowingAndClosing_data() {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<bool>("byMenu");
        const Factory travel = [] { return new TForm9; };
        const Factory hoisting = [] { return new TForm10; };
        QTest::newRow("travel, Zamknij") << travel << true;
        QTest::newRow("travel, title bar") << travel << false;
        QTest::newRow("hoisting, Zamknij") << hoisting << true;
        QTest::newRow("hoisting, title bar") << hoisting << false;
    }
    void modalShowingAndClosing() {
        QFETCH(Factory, make);
        QFETCH(bool, byMenu);
        std::unique_ptr<SchematicForm> form(make());

        QWidget other;
        other.setWindowTitle(QStringLiteral("other"));
        auto* button = new QPushButton(QStringLiteral("press"), &other);
        int presses = 0;
        connect(button, &QPushButton::clicked, [&] { ++presses; });
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // A click delivered the way the user's would be, so modal blocking applies.
        auto clickThroughWindowSystem = [&] {
            QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {},
                              button->mapTo(&other, button->rect().center()));
        };

        auto closeForm = [&] {
            if (byMenu)
                form->findChild<QAction*>(QStringLiteral("Zamknij1"))->trigger();
            else
                form->close();
        };
        const QSize userSize(640, 410);
        runModal(form.get(), [&] {
            QVERIFY(form->isShownModal());
            QCOMPARE(QApplication::activeModalWidget(), form.get());
            clickThroughWindowSystem();
            form->resize(userSize);
            closeForm();
        });
        QVERIFY(form->isHidden());
        QVERIFY(!form->isShownModal());
        QCOMPARE(presses, 0);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        clickThroughWindowSystem();
        QCOMPARE(presses, 1);

        QSize sizeAtSecondShow;
        QSize imageAtSecondShow;
        runModal(form.get(), [&] {
            sizeAtSecondShow = form->size();
            imageAtSecondShow = form->image()->size();
            closeForm();
        });
        QCOMPARE(sizeAtSecondShow, userSize);
        QCOMPARE(imageAtSecondShow, form->findChild<QFrame*>("Panel1")->contentsRect().size());
    }

    // A damaged picture: the error box says so, the window still opens and closes, and
    // nothing crashes at the next showing either.
    void damagedPictureIsReported() {
        const auto good = kolvera::schematics::travelSchematicJpeg();
        const auto truncated = good.first(good.size() / 2);
        QList<kolvera::ui::MessageRecord> boxes;
        auto previous = kolvera::ui::setMessageInterceptor(
            [&](const kolvera::ui::MessageRecord& r) { boxes.append(r); });
        SchematicForm form({"TForm9", "Schemat", "Bevel1", Qt::gray, {300, 200}}, truncated);
        for (int showing = 1; showing <= 2; ++showing) {
            form.show();
            QVERIFY(form.isVisible());
            QVERIFY(!form.pictureDecoded());
            QCOMPARE(boxes.size(), showing);
            QCOMPARE(boxes.last().icon, QMessageBox::Critical);
            QVERIFY2(boxes.last().text.startsWith("The JPEG picture cannot be decoded: "),
                     qPrintable(boxes.last().text));
            (void)form.grab(); // paints without a picture
            form.close();
        }
        kolvera::ui::setMessageInterceptor(previous);
    }
};

KOLVERA_QTEST_MAIN(TestSchematicWindows)
#include "test_schematic_windows.moc"
