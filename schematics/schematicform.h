#pragma once
// What the two schematic windows share: a top bevel, a raised panel filling the rest of
// the client area and, inside it, the picture stretched over the whole image area
// (proportions not kept); the menu "&Plik" > "&Zamknij" (Zamknij1Click) closes the
// window. The picture is decoded from its JPEG data the first time the window is
// shown (FormShow), so program start does not pay for it.
#include "ui/formbase.h"

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QSize>

#include <span>

class QAction;
class QMenu;
class QMenuBar;

namespace kolvera::schematics {

// The image control: shows its picture scaled to its own size in both directions.
class StretchedImage : public QWidget {
    Q_OBJECT
public:
    explicit StretchedImage(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    // The picture as it is painted at the current size (device pixels).
    QImage displayedImage() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    mutable QImage m_scaled; // cache for the current size
};

// A bevel drawn as an etched line along its top edge.
class TopLineBevel : public QFrame {
    Q_OBJECT
public:
    explicit TopLineBevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

struct SchematicLook {
    const char* className; // also the window's objectName
    const char* caption;   // marked QT_TRANSLATE_NOOP("SchematicForm", ...)
    const char* bevelName;
    QColor background;
    QSize imageArea; // initial size of the image area, pixels
};

class SchematicForm : public kolvera::ui::FormBase {
    Q_OBJECT
public:
    // `jpeg` is the picture with Polish words; `englishJpeg`, when given, the same drawing
    // with English words, shown while the interface is English.
    SchematicForm(const SchematicLook& look, std::span<const unsigned char> jpeg,
                  QWidget* parent = nullptr, std::span<const unsigned char> englishJpeg = {});

    void Zamknij1Click();

    StretchedImage* image() const { return Image1; }
    bool pictureDecoded() const { return !Image1->picture().isNull(); }

protected:
    void FormShow() override;
    void retranslate() override;

private:
    const char* m_caption;
    // The picture of the interface's language (the Polish one when there is no other).
    std::span<const unsigned char> wantedJpeg() const;
    void decodePicture();

    std::span<const unsigned char> m_jpeg;
    std::span<const unsigned char> m_jpegEnglish;
    const unsigned char* m_decodedFrom = nullptr; // the data of the picture shown
    QMenu* m_plik = nullptr;
    QAction* m_zamknij = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    TopLineBevel* m_bevel = nullptr;
    QFrame* Panel1 = nullptr;
    StretchedImage* Image1 = nullptr;
};

} // namespace kolvera::schematics
