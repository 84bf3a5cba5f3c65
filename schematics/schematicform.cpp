#include "schematics/schematicform.h"

#include "schematics/jpegdecode.h"
#include "ui/accessibility.h"
#include "ui/application.h"
#include "ui/language.h"
#include "ui/messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace kolvera::schematics {

StretchedImage::StretchedImage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    // The picture never decides the size: the image area follows the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setMinimumSize(0, 0);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void StretchedImage::setPicture(const QImage& picture) {
    m_picture = picture;
    m_scaled = QImage();
    update();
}

QImage StretchedImage::displayedImage() const {
    if (m_picture.isNull() || width() <= 0 || height() <= 0)
        return {};
    const qreal dpr = devicePixelRatioF();
    const QSize target(qRound(width() * dpr), qRound(height() * dpr));
    if (m_scaled.size() != target) {
        // Area-averaging downscale keeps thin lines of the large drawing visible.
        m_scaled = m_picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaled.setDevicePixelRatio(dpr);
    }
    return m_scaled;
}

void StretchedImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage shown = displayedImage();
    if (shown.isNull())
        painter.fillRect(event->rect(), palette().color(QPalette::Window));
    else
        painter.drawImage(QPointF(0, 0), shown);
}

TopLineBevel::TopLineBevel(QWidget* parent) : QFrame(parent) {
    setFixedHeight(9);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TopLineBevel::paintEvent(QPaintEvent*) {
    // An etched line: shadow above, highlight below, along the top edge.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 1, width() - 1, 1);
}

SchematicForm::SchematicForm(const SchematicLook& look, std::span<const unsigned char> jpeg,
                             QWidget* parent, std::span<const unsigned char> englishJpeg)
    : kolvera::ui::FormBase(parent), m_caption(look.caption), m_jpeg(jpeg),
      m_jpegEnglish(englishJpeg) {
    setObjectName(QString::fromLatin1(look.className));
    kolvera::ui::setDialogRole(this); // shown modally
    // Resizable border with minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(kolvera::ui::formFont(11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, look.background);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    m_plik = MainMenu1->addMenu(QString());
    m_plik->setObjectName(QStringLiteral("Plik1"));
    m_zamknij = m_plik->addAction(QString());
    m_zamknij->setObjectName(QStringLiteral("Zamknij1"));
    layout->setMenuBar(MainMenu1);

    m_bevel = new TopLineBevel(this);
    m_bevel->setObjectName(QString::fromLatin1(look.bevelName));
    layout->addWidget(m_bevel);

    // Panel with a 1-pixel raised border; the image fills it inside the border.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    Image1 = new StretchedImage(Panel1);
    panelLayout->addWidget(Image1);
    layout->addWidget(Panel1, 1);

    connect(m_zamknij, &QAction::triggered, this, &SchematicForm::Zamknij1Click);
    retranslate();

    // Initial size from the image area: the panel's border, the bevel and the menu bar
    // around it. The menu bar's height depends on the style and font, so lay out once
    // and correct by what the panel actually got.
    const QSize panelSize = look.imageArea + QSize(2, 2);
    resize(panelSize + QSize(0, m_bevel->height() + MainMenu1->sizeHint().height()));
    layout->activate();
    resize(size() + (panelSize - Panel1->size()));
}

void SchematicForm::retranslate() {
    setWindowTitle(QCoreApplication::translate("SchematicForm", m_caption));
    m_plik->setTitle(tr("&Plik"));
    m_zamknij->setText(tr("&Zamknij"));
    // The words of the drawing follow the language: an open window shows the other
    // picture at once, a hidden one drops its picture and decodes the right one when
    // shown again.
    if (pictureDecoded() && m_decodedFrom != wantedJpeg().data()) {
        if (isVisible()) {
            try {
                decodePicture();
            } catch (const std::exception& e) {
                kolvera::ui::reportError(QString::fromUtf8(e.what()));
            }
        } else {
            Image1->setPicture(QImage());
            m_decodedFrom = nullptr;
        }
    }
}

std::span<const unsigned char> SchematicForm::wantedJpeg() const {
    const bool english = kolvera::ui::currentLanguage() == kolvera::ui::Language::English;
    return english && !m_jpegEnglish.empty() ? m_jpegEnglish : m_jpeg;
}

void SchematicForm::decodePicture() {
    const std::span<const unsigned char> jpeg = wantedJpeg();
    Image1->setPicture(decodeJpeg(jpeg));
    m_decodedFrom = jpeg.data();
}

void SchematicForm::Zamknij1Click() {
    close();
}

void SchematicForm::FormShow() {
    kolvera::ui::centerOnScreen(this);
    if (!pictureDecoded() || m_decodedFrom != wantedJpeg().data())
        decodePicture();
}

} // namespace kolvera::schematics
