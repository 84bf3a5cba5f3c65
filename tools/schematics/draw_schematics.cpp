// Draws the two mechanism schematics of the program (black line drawings on white in
// the usual kinematic-diagram symbols) and writes them as baseline JFIF 1.01 JPEGs,
// 8 bits, three components, through libjpeg. The committed pictures under
// schematics/assets/ were made by this program; run it again after changing a drawing:
//
//   kolvera-draw-schematics <output folder>
//
// writes travel.jpg (566 x 313) and hoisting.jpg (2154 x 1681, 300 dpi) there, and the
// same drawings with English words as travel_en.jpg and hoisting_en.jpg (the English
// interface shows those).
// Coordinates are pixels of the finished picture, y downwards.
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cstdio>
#include <jpeglib.h>
#include <map>
#include <string>
#include <vector>

namespace {

// The language of the words drawn into the pictures.
bool g_english = false;

// A word of the drawings in the language being drawn.
QString word(const char* polish) {
    static const std::map<std::string, const char*> english{
        {"Hamulec", "Brake"},
        {"Silnik", "Motor"},
        {"Sprzęgło", "Coupling"},
        {"Przekładnia", "Gearbox"},
        {"Wał napędowy", "Drive shaft"},
        {"Łożyska", "Bearings"},
        {"Koło jezdne", "Wheel"},
        {"Rys. Schemat mechanizmu jazdy suwnicy hakowej", "Fig. Travel mechanism of a hook crane"},
        {"Sprzęgło z hamulcem", "Coupling with brake"},
        {"Wał pośredni", "Intermediate shaft"},
        {"Przekładnia dwustopniowa", "Two-stage gearbox"},
        {"Bęben linowy", "Rope drum"},
        {"Łożysko", "Bearing"},
        {"Lina", "Rope"},
        {"Krążek wyrównawczy", "Equalising sheave"},
        {"Zblocze hakowe", "Hook block"},
        {"Hak", "Hook"},
        {"Rys. Schemat mechanizmu podnoszenia suwnicy hakowej",
         "Fig. Hoisting mechanism of a hook crane"},
    };
    if (g_english)
        if (const auto it = english.find(polish); it != english.end())
            return QString::fromUtf8(it->second);
    return QString::fromUtf8(polish);
}

// Line widths and text sizes of one picture; the large picture is drawn for print
// resolution, the small one for the screen.
struct Style {
    double thick;   // outlines of machines, shafts
    double medium;  // couplings' axis gaps, ropes
    double thin;    // hatching, leader lines
    double label;   // label text height, px
    double caption; // caption text height, px
};

class Sketch {
public:
    Sketch(QImage& image, const Style& style) : m_p(&image), m_style(style) {
        m_p.setRenderHint(QPainter::Antialiasing, true);
        m_p.setRenderHint(QPainter::TextAntialiasing, true);
        m_p.fillRect(image.rect(), Qt::white);
    }

    QPainter& painter() { return m_p; }
    const Style& style() const { return m_style; }

    void pen(double width) {
        QPen pen(Qt::black, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        m_p.setPen(pen);
        m_p.setBrush(Qt::NoBrush);
    }

    void line(double x1, double y1, double x2, double y2, double width) {
        pen(width);
        m_p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }

    // Horizontal shaft between two x positions.
    void shaft(double x1, double x2, double y) { line(x1, y, x2, y, m_style.thick); }

    // Electric motor: rectangle with both diagonals.
    void motor(const QRectF& r) {
        pen(m_style.thick);
        m_p.drawRect(r);
        pen(m_style.medium);
        m_p.drawLine(r.topLeft(), r.bottomRight());
        m_p.drawLine(r.bottomLeft(), r.topRight());
    }

    // Shaft coupling: two parallel bars across the shaft, one per coupling half.
    void coupling(double x, double y, double halfHeight, double gap, double barWidth) {
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(Qt::black);
        m_p.drawRect(QRectF(x - gap / 2 - barWidth, y - halfHeight, barWidth, 2 * halfHeight));
        m_p.drawRect(QRectF(x + gap / 2, y - halfHeight, barWidth, 2 * halfHeight));
        m_p.setBrush(Qt::NoBrush);
    }

    // Filled triangle with its apex at `apex` and its base `height` away (positive:
    // base below the apex), `width` wide.
    void triangle(QPointF apex, double width, double height, bool filled) {
        QPolygonF t;
        t << apex << QPointF(apex.x() - width / 2, apex.y() + height)
          << QPointF(apex.x() + width / 2, apex.y() + height);
        pen(m_style.medium);
        m_p.setBrush(filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
        m_p.drawPolygon(t);
        m_p.setBrush(Qt::NoBrush);
    }

    // Ground (fixed frame): a base line with short slanted strokes on one side.
    // side = +1 strokes below the line, -1 above it.
    void ground(double x1, double x2, double y, double depth, int side) {
        line(x1, y, x2, y, m_style.medium);
        pen(m_style.thin);
        const double step = depth * 0.8;
        for (double x = x1 + step * 0.5; x <= x2 + 0.01; x += step)
            m_p.drawLine(QPointF(x, y), QPointF(x - depth * 0.8, y + side * depth));
    }

    // Radial bearing on a horizontal shaft: a sleeve around the shaft on a pedestal
    // standing on the fixed frame.
    void bearing(double x, double y, double sleeveWidth, double sleeveHalfHeight, double pedestal,
                 double baseHalfWidth) {
        pen(m_style.medium);
        m_p.setBrush(Qt::white);
        m_p.drawRect(
            QRectF(x - sleeveWidth / 2, y - sleeveHalfHeight, sleeveWidth, 2 * sleeveHalfHeight));
        m_p.setBrush(Qt::NoBrush);
        line(x - sleeveWidth / 2, y, x + sleeveWidth / 2, y, m_style.thick);
        const double top = y + sleeveHalfHeight;
        const double base = top + pedestal;
        pen(m_style.medium);
        m_p.drawLine(QPointF(x, top), QPointF(x - pedestal * 0.6, base));
        m_p.drawLine(QPointF(x, top), QPointF(x + pedestal * 0.6, base));
        ground(x - baseHalfWidth, x + baseHalfWidth, base, baseHalfWidth * 0.3, +1);
    }

    void circle(QPointF c, double r, double width) {
        pen(width);
        m_p.drawEllipse(c, r, r);
    }

    // Rope sheave seen from the side: rim and axle.
    void sheave(QPointF c, double r) {
        circle(c, r, m_style.thick);
        circle(c, r * 0.16, m_style.medium);
    }

    void arrowDown(double x, double y1, double y2, double head) {
        line(x, y1, x, y2 - head * 0.9, m_style.thick);
        QPolygonF t;
        t << QPointF(x, y2) << QPointF(x - head * 0.38, y2 - head)
          << QPointF(x + head * 0.38, y2 - head);
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(Qt::black);
        m_p.drawPolygon(t);
        m_p.setBrush(Qt::NoBrush);
    }

    // Text centred on x with its baseline at y.
    void text(const QString& s, double x, double y, double size, Qt::Alignment align,
              bool bold = false) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(static_cast<int>(size + 0.5));
        font.setBold(bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        m_p.setFont(font);
        m_p.setPen(Qt::black);
        const double w = QFontMetricsF(font).horizontalAdvance(s);
        double left = x - w / 2;
        if (align & Qt::AlignLeft)
            left = x;
        else if (align & Qt::AlignRight)
            left = x - w;
        m_p.drawText(QPointF(left, y), s);
    }

    void label(const QString& s, double x, double y, Qt::Alignment align = Qt::AlignHCenter) {
        text(s, x, y, m_style.label, align);
    }

    // Label with a thin leader line from `from` to `to` (the part pointed at), ending in
    // a dot on the part.
    void leader(QPointF from, QPointF to) {
        line(from.x(), from.y(), to.x(), to.y(), m_style.thin);
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(Qt::black);
        m_p.drawEllipse(to, m_style.thin * 1.3, m_style.thin * 1.3);
        m_p.setBrush(Qt::NoBrush);
    }

    void caption(const QString& s, double centreX, double baseline) {
        text(s, centreX, baseline, m_style.caption, Qt::AlignHCenter);
    }

private:
    QPainter m_p;
    Style m_style;
};

// Travel mechanism: the motor drives the central gear unit, whose output shaft runs
// out to both sides through couplings and long drive shafts to the travel wheels.
QImage drawTravel() {
    QImage image(566, 313, QImage::Format_RGB32);
    const Style style{2.0, 1.6, 1.0, 11.0, 13.0};
    Sketch s(image, style);
    s.painter().translate(0, 14); // the caption below is placed on its own

    const double upper = 84;  // motor shaft axis
    const double lower = 172; // output shaft axis
    const double gearX = 283; // the gear unit stands in the middle
    const double gearHalf = 16;

    // Gear unit: tall rectangle in the middle, input above, output below.
    s.pen(style.thick);
    s.painter().drawRect(QRectF(gearX - gearHalf, 52, 2 * gearHalf, 148));

    // Upper row, right to left from the gear unit: input shaft with coupling, motor,
    // brake at the free end of the motor shaft.
    const double couplingX = 236;
    s.shaft(couplingX + 3, gearX - gearHalf, upper);
    s.coupling(couplingX, upper, 12, 4, 2.5);
    const QRectF motor(138, upper - 20, 70, 40);
    s.shaft(motor.right(), couplingX - 3, upper);
    s.motor(motor);
    const double brakeX = 98;
    s.shaft(brakeX - 10, motor.left(), upper);
    s.painter().setPen(Qt::NoPen);
    s.painter().setBrush(Qt::black);
    s.painter().drawRect(QRectF(brakeX - 2, upper - 14, 4, 28));
    s.triangle(QPointF(brakeX, upper - 16), 14, -11, true);

    // Lower row: the same on both sides of the gear unit, mirrored.
    for (int side : {-1, +1}) {
        auto X = [&](double dx) { return gearX + side * dx; };
        const double c1 = gearHalf + 16; // coupling next to the gear unit
        const double c2 = 186;           // coupling near the outer end
        const double b1 = 212, b2 = 232; // bearings of the wheel shaft
        const double wheel = 250;        // travel wheel at the outer end
        s.shaft(X(gearHalf), X(c1 - 3), lower);
        s.coupling(X(c1), lower, 11, 4, 2.5);
        s.shaft(X(c1 + 3), X(c2 - 3), lower);
        s.coupling(X(c2), lower, 11, 4, 2.5);
        s.shaft(X(c2 + 3), X(wheel), lower);
        s.bearing(X(b1), lower, 7, 6, 12, 11);
        s.bearing(X(b2), lower, 7, 6, 12, 11);
        s.pen(style.thick);
        s.painter().setBrush(Qt::white);
        s.painter().drawRect(QRectF(X(wheel) - 6, lower - 22, 12, 44));
        s.painter().setBrush(Qt::NoBrush);
    }

    // Labels.
    s.label(word("Hamulec"), brakeX, 47);
    s.label(word("Silnik"), motor.center().x(), upper - 27);
    s.label(word("Sprzęgło"), couplingX, upper - 17);
    s.label(word("Przekładnia"), gearX, 44);
    s.label(word("Wał napędowy"), gearX - 110, lower - 8);
    s.label(word("Wał napędowy"), gearX + 110, lower - 8);
    s.label(word("Sprzęgło"), gearX - 186, lower - 17);
    s.label(word("Sprzęgło"), gearX + 186, lower - 17);
    s.label(word("Łożyska"), gearX - 222, lower + 45);
    s.label(word("Łożyska"), gearX + 222, lower + 45);
    s.label(word("Koło jezdne"), gearX - 250, lower - 28);
    s.label(word("Koło jezdne"), gearX + 250, lower - 28, Qt::AlignRight);

    s.painter().resetTransform();
    s.caption(word("Rys. Schemat mechanizmu jazdy suwnicy hakowej"), 283, 294);
    return image;
}

// Hoisting mechanism: motor, coupling with brake, intermediate shaft, two-stage gear
// unit, rope drum, and the rope system with equalising sheave and hook block.
QImage drawHoisting() {
    QImage image(2154, 1681, QImage::Format_RGB32);
    const Style style{6.0, 4.5, 3.0, 40.0, 52.0};
    Sketch s(image, style);
    QPainter& p = s.painter();

    const double top = 300;    // motor, input shaft
    const double middle = 720; // drum, output shaft
    const double wallL = 1400, wallR = 1960;

    // Top row.
    const QRectF motor(150, top - 110, 300, 220);
    s.motor(motor);
    const double brakeX = 600;
    s.shaft(motor.right(), brakeX - 8, top);
    s.coupling(brakeX, top, 75, 16, 16);
    s.triangle(QPointF(brakeX, top - 82), 96, -70, true);
    s.triangle(QPointF(brakeX, top + 82), 96, 70, true);
    const double coupling2 = 1250;
    s.shaft(brakeX + 8, coupling2 - 8, top);
    s.coupling(coupling2, top, 60, 16, 16);
    s.shaft(coupling2 + 8, wallL, top);

    // Two-stage gear unit: rounded housing, three parallel shafts in bearings in both
    // walls, two gear pairs. Shaft distances are the sums of the pitch radii.
    const double inter = 500;
    const double r1 = 55, r2 = 145; // first stage: pinion on the input, wheel
    const double r3 = 65, r4 = 155; // second stage: pinion on the intermediate, wheel
    const double g1 = 1560, g2 = 1800;
    s.pen(style.thick);
    p.drawRoundedRect(QRectF(wallL, 200, wallR - wallL, middle + r4 + 40 - 200), 70, 70);
    for (double y : {top, inter, middle}) {
        s.shaft(wallL, wallR, y);
        for (double x : {wallL, wallR}) {
            s.pen(style.medium);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(x - 14, y - 24, 28, 48));
            p.setBrush(Qt::NoBrush);
            s.line(x - 14, y, x + 14, y, style.thick);
        }
    }
    auto gear = [&](double x, double y, double r) {
        s.pen(style.thick);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(x - 18, y - r, 36, 2 * r));
        p.setBrush(Qt::NoBrush);
        s.line(x - 18, y, x + 18, y, style.thick);
    };
    gear(g1, top, r1);
    gear(g1, inter, r2);
    gear(g2, inter, r3);
    gear(g2, middle, r4);

    // Middle row: output shaft, coupling at the drum's right end, drum in two bearings.
    const double drumL = 520, drumR = 1180, drumTop = 610, drumBottom = 830;
    const double drumMid = (drumL + drumR) / 2;
    const double coupling3 = 1300;
    s.shaft(coupling3 + 8, wallL, middle);
    s.coupling(coupling3, middle, 60, 16, 16);
    s.shaft(420, coupling3 - 8, middle);
    s.bearing(460, middle, 34, 34, 120, 80);
    s.bearing(1235, middle, 34, 34, 120, 80);
    s.pen(style.thick);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(drumL, drumTop, drumR - drumL, drumBottom - drumTop));
    p.setBrush(Qt::NoBrush);
    // Rope grooves: two windings of opposite hand, from both ends towards the middle.
    {
        const double pitch = 34, lean = 70;
        p.save();
        s.pen(style.thin);
        p.setClipRect(QRectF(drumL, drumTop, drumMid - drumL, drumBottom - drumTop));
        for (double x = drumL - lean; x < drumMid; x += pitch)
            p.drawLine(QPointF(x, drumBottom), QPointF(x + lean, drumTop));
        p.setClipRect(QRectF(drumMid, drumTop, drumR - drumMid, drumBottom - drumTop));
        for (double x = drumR + lean; x > drumMid; x -= pitch)
            p.drawLine(QPointF(x, drumBottom), QPointF(x - lean, drumTop));
        p.restore();
        s.line(drumMid, drumTop, drumMid, drumBottom, style.medium);
    }

    // Rope system: four falls. Drum -> left hook sheave -> equalising sheave -> right
    // hook sheave -> drum. Every fall is a vertical tangent of the sheaves it joins.
    const double rHook = 90, rEq = 70;
    const double hookY = 1200, eqY = 965;
    const QPointF left(drumMid - rEq - rHook, hookY), right(drumMid + rEq + rHook, hookY);
    const QPointF eq(drumMid, eqY);
    const double rope = style.medium;
    s.line(left.x() - rHook, drumBottom, left.x() - rHook, hookY, rope);
    s.line(left.x() + rHook, hookY, left.x() + rHook, eqY, rope);
    s.line(right.x() - rHook, hookY, right.x() - rHook, eqY, rope);
    s.line(right.x() + rHook, hookY, right.x() + rHook, drumBottom, rope);
    s.sheave(left, rHook);
    s.sheave(right, rHook);
    // Equalising sheave on an axle fixed to the frame under the drum.
    s.sheave(eq, rEq);
    s.line(eq.x(), eqY, eq.x() - 34, 872, style.medium);
    s.line(eq.x(), eqY, eq.x() + 34, 872, style.medium);
    s.ground(eq.x() - 50, eq.x() + 50, 872, 18, -1);
    s.circle(eq, rEq * 0.16, style.medium);

    // Hook block: the two sheaves on a cross-bar, the hook hanging from its middle.
    p.setPen(QPen(Qt::black, style.medium));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(left.x() - 20, hookY - 13, right.x() - left.x() + 40, 26));
    p.setBrush(Qt::NoBrush);
    s.circle(left, 12, style.medium);
    s.circle(right, 12, style.medium);
    {
        const double shankTop = hookY + 13, bowlY = 1350, bowlR = 46;
        s.line(drumMid, shankTop, drumMid, bowlY - bowlR, 9);
        QPainterPath hook;
        hook.moveTo(drumMid, bowlY - bowlR);
        hook.arcTo(QRectF(drumMid - bowlR, bowlY - bowlR, 2 * bowlR, 2 * bowlR), 90, -270);
        hook.lineTo(drumMid - bowlR + 4, bowlY - 22);
        p.setPen(QPen(Qt::black, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(hook);
        // Load: an arrow pointing down.
        s.arrowDown(drumMid, bowlY + bowlR + 30, 1530, 46);
        s.text(QStringLiteral("Q"), drumMid + 22, 1500, 46, Qt::AlignLeft, true);
    }

    // Labels.
    s.label(word("Silnik"), motor.center().x(), motor.top() - 24);
    s.label(word("Sprzęgło z hamulcem"), brakeX, 132);
    s.label(word("Wał pośredni"), (brakeX + coupling2) / 2, top - 22);
    s.label(word("Sprzęgło"), coupling2, top - 78);
    s.label(word("Przekładnia dwustopniowa"), (wallL + wallR) / 2, 172);
    s.label(word("Bęben linowy"), drumMid, drumTop - 24);
    s.label(word("Sprzęgło"), coupling3, middle - 78);
    s.label(word("Łożysko"), 460, middle + 34 + 120 + 75);
    s.label(word("Łożysko"), 1235, middle + 34 + 120 + 75);
    s.label(word("Lina"), left.x() - rHook - 24, 1040, Qt::AlignRight);
    s.label(word("Krążek wyrównawczy"), 1190, 1040, Qt::AlignLeft);
    s.leader(QPointF(1180, 1026), QPointF(eq.x() + rEq * 0.72, eqY + rEq * 0.72));
    s.label(word("Zblocze hakowe"), 1190, hookY + 14, Qt::AlignLeft);
    s.leader(QPointF(1180, hookY), QPointF(right.x() + 24, hookY));
    s.label(word("Hak"), 1190, 1364, Qt::AlignLeft);
    s.leader(QPointF(1180, 1350), QPointF(drumMid + 48, 1350));

    s.caption(word("Rys. Schemat mechanizmu podnoszenia suwnicy hakowej"), 1077, 1625);
    return image;
}

// Baseline JFIF 1.01, 8-bit YCbCr (three components). densityDpi 0 writes the
// aspect ratio only (1:1, no unit).
bool writeJpeg(const QImage& picture, const std::string& path, int densityDpi) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        std::perror(path.c_str());
        return false;
    }
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr); // a tool: libjpeg's default exits on error
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE); // TRUE: keep to baseline quantisation tables
    cinfo.optimize_coding = TRUE;       // Huffman tables fitted to the picture
    cinfo.write_JFIF_header = TRUE;
    cinfo.JFIF_major_version = 1;
    cinfo.JFIF_minor_version = 1;
    if (densityDpi > 0) {
        cinfo.density_unit = 1; // dots per inch
        cinfo.X_density = static_cast<UINT16>(densityDpi);
        cinfo.Y_density = static_cast<UINT16>(densityDpi);
    } else {
        cinfo.density_unit = 0;
        cinfo.X_density = 1;
        cinfo.Y_density = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(out) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    // Text needs a GUI application for its fonts, but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string dir = argv[1];
    bool ok = true;
    for (const bool english : {false, true}) {
        g_english = english;
        const std::string suffix = english ? "_en" : "";
        ok = writeJpeg(drawTravel(), dir + "/travel" + suffix + ".jpg", 0) && ok;
        ok = writeJpeg(drawHoisting(), dir + "/hoisting" + suffix + ".jpg", 300) && ok;
    }
    return ok ? 0 : 1;
}
