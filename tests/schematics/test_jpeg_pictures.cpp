// The compiled-in schematic pictures: their JPEG format, what libjpeg decodes them to,
// and how the decoder refuses damaged data.
#include "core/errors.h"
#include "schematics/jpegdecode.h"
#include "schematics/pictures.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using kolvera::KolveraError;
using kolvera::schematics::decodeJpeg;

namespace {

using Bytes = std::vector<unsigned char>;

// Copies the picture into a vector the test owns, so the damage functions can cut or overwrite it
// while the compiled-in bytes stay as they are.
Bytes bytesOf(std::span<const unsigned char> s) {
    return Bytes(s.begin(), s.end());
}

// What the marker segments before the first scan say about a JPEG file.
struct JpegHeader {
    // The defaults stand for "not seen": a density unit of -1 differs from every byte value a JFIF
    // segment can hold.
    bool jfif = false;
    int jfifMajor = 0, jfifMinor = 0;
    int densityUnit = -1, xDensity = 0, yDensity = 0;
    // A list rather than one value, so that a second frame shows up as an extra element.
    std::vector<int> frameMarkers; // SOFn markers seen (0xC0 = baseline)
    int precision = 0, width = 0, height = 0, components = 0;
    std::size_t sofOffset = 0; // offset of the SOF marker's 0xFF
    bool reachedScan = false;
};

// The high byte comes first, as in all JPEG segment fields: 0xEA, 0x60 gives 234 * 256 + 96 =
// 60000. The caller must make sure that at + 1 is inside b.
int be16(const Bytes& b, std::size_t at) {
    return (b[at] << 8) | b[at + 1];
}

// Walks from segment to segment by their stated lengths and stops at the first scan. Data without
// the start marker gives a header with all its defaults.
JpegHeader readHeader(const Bytes& b) {
    JpegHeader h;
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8)
        return h;
    std::size_t at = 2;
    while (at + 4 <= b.size() && b[at] == 0xFF) {
        const int marker = b[at + 1];
        const int length = be16(b, at + 2);
        const std::size_t body = at + 4;
        // Entropy-coded data follows the scan header and has no segment lengths to step by, so the
        // walk ends here.
        if (marker == 0xDA) {
            h.reachedScan = true;
            break;
        }
        // 16 is the length of a JFIF segment without a thumbnail: 2 length bytes, 5 of identifier,
        // 2 of version, 1 unit, 4 of densities and 2 thumbnail dimensions.
        if (marker == 0xE0 && length >= 16 &&
            std::equal(b.begin() + body, b.begin() + body + 5,
                       "JFIF")) { // with its NUL
            h.jfif = true;
            h.jfifMajor = b[body + 5];
            h.jfifMinor = b[body + 6];
            h.densityUnit = b[body + 7];
            h.xDensity = be16(b, body + 8);
            h.yDensity = be16(b, body + 10);
        }
        // 0xC4, 0xC8 and 0xCC lie in the SOFn range but start no frame: they are Huffman tables, a
        // reserved code and arithmetic conditioning.
        const bool sof =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            h.frameMarkers.push_back(marker);
            h.sofOffset = at;
            h.precision = b[body];
            h.height = be16(b, body + 1);
            h.width = be16(b, body + 3);
            h.components = b[body + 5];
        }
        // The stated length counts its own two bytes but not the marker's two: a segment at offset
        // 2 with length 16 is followed by one at 20.
        at += 2 + static_cast<std::size_t>(length);
    }
    return h;
}

struct Asset {
    const char* name;
    // A function rather than the span itself, so the picture is fetched when a test runs and not
    // while this table is initialised.
    std::span<const unsigned char> (*data)();
    int width, height;
    std::optional<int> dpi; // stated resolution, when the picture states one
};

const Asset kAssets[] = {
    {"travel", kolvera::schematics::travelSchematicJpeg, 566, 313, std::nullopt},
    {"hoisting", kolvera::schematics::hoistingSchematicJpeg, 2154, 1681, 300},
};

// Test names show the picture's name, not the parameter's bytes.
void PrintTo(const Asset& a, std::ostream* os) { *os << a.name; }

class AssetTest : public ::testing::TestWithParam<Asset> {};

TEST_P(AssetTest, IsBaselineJfif101With8BitThreeComponents) {
    const Asset& a = GetParam();
    const JpegHeader h = readHeader(bytesOf(a.data()));
    // Fatal, because the fields checked below are complete only if the walk got as far as the
    // scan.
    ASSERT_TRUE(h.reachedScan);
    EXPECT_TRUE(h.jfif);
    EXPECT_EQ(h.jfifMajor, 1);
    EXPECT_EQ(h.jfifMinor, 1);
    EXPECT_EQ(h.frameMarkers, std::vector<int>{0xC0}); // one frame, baseline sequential
    EXPECT_EQ(h.precision, 8);
    EXPECT_EQ(h.components, 3);
    EXPECT_EQ(h.width, a.width);
    EXPECT_EQ(h.height, a.height);
    if (a.dpi) {
        EXPECT_EQ(h.densityUnit, 1); // dots per inch
        EXPECT_EQ(h.xDensity, *a.dpi);
        EXPECT_EQ(h.yDensity, *a.dpi);
    }
}

TEST_P(AssetTest, DecodesToItsSizeAsABlackLineDrawingOnWhiteWithCaption) {
    const Asset& a = GetParam();
    const QImage image = decodeJpeg(a.data());
    ASSERT_EQ(image.width(), a.width);
    ASSERT_EQ(image.height(), a.height);
    // The loop below steps three bytes per pixel, which holds only for this format.
    ASSERT_EQ(image.format(), QImage::Format_RGB888);

    // JPEG ringing leaves near-greys around lines; colour would be a fault of the drawing.
    long white = 0, dark = 0, coloured = 0, darkInCaptionBand = 0;
    // Multiplying before the integer division keeps the precision: 313 * 85 / 100 = 266, so the
    // band is rows 266 to 312 of the travel picture.
    const int captionBandTop = a.height * 85 / 100;
    for (int y = 0; y < image.height(); ++y) {
        // Fetched anew for each row because QImage pads rows to four bytes: 566 pixels take 1698
        // bytes, but the next row starts after 1700.
        const uchar* p = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x, p += 3) {
            const int r = p[0], g = p[1], b = p[2];
            const int lo = std::min({r, g, b}), hi = std::max({r, g, b});
            // A pure grey has a spread of 0; up to 48 is tolerated as decoding noise.
            if (hi - lo > 48)
                ++coloured;
            if (lo > 225)
                ++white;
            // Even the brightest channel must be dark. Greys between the two limits count as
            // neither white nor dark.
            if (hi < 96) {
                ++dark;
                if (y >= captionBandTop)
                    ++darkInCaptionBand;
            }
        }
    }
    const double pixels = double(a.width) * a.height;
    EXPECT_GT(white / pixels, 0.80) << "mostly white paper";
    EXPECT_GT(dark / pixels, 0.01) << "there is a drawing";
    EXPECT_EQ(coloured, 0) << "black and white only";
    EXPECT_GT(darkInCaptionBand, 0) << "the caption is drawn under the drawing";
}

// The names become part of the test names, so googletest needs them unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, AssetTest, ::testing::ValuesIn(kAssets),
                         [](const auto& info) { return std::string(info.param.name); });

// Damaged copies of a real picture, each of which must be refused with a clear message.
struct Damage {
    const char* name;
    // Gets the intact picture and returns a damaged copy; a plain function pointer, so the lambdas
    // in the table cannot capture.
    Bytes (*make)(const Bytes& good);
};

// Keeps the first n bytes; n must not exceed b.size().
Bytes cut(const Bytes& b, std::size_t n) {
    return Bytes(b.begin(), b.begin() + n);
}

const Damage kDamages[] = {
    {"Empty", [](const Bytes&) { return Bytes{}; }},
    {"StartMarkerOnly", [](const Bytes& b) { return cut(b, 2); }},
    {"CutInsideHeader", [](const Bytes& b) { return cut(b, 40); }},
    {"CutBeforeFirstScan",
     [](const Bytes& b) {
         // The first such byte pair is taken as the scan's start, so the tables and frame header
         // before it are kept.
         const unsigned char sos[] = {0xFF, 0xDA};
         return Bytes(b.begin(), std::search(b.begin(), b.end(), std::begin(sos), std::end(sos)));
     }},
    {"CutHalfway", [](const Bytes& b) { return cut(b, b.size() / 2); }},
    {"EndMarkerMissing", [](const Bytes& b) { return cut(b, b.size() - 2); }},
    {"NotAJpeg",
     [](const Bytes&) {
         const std::string text = "\x89PNG\r\n\x1a\n this is not a JPEG picture";
         return Bytes(text.begin(), text.end());
     }},
    {"HugeStatedSize",
     [](const Bytes& b) {
         Bytes d = b;
         const std::size_t sof = readHeader(b).sofOffset;
         for (std::size_t at : {sof + 5, sof + 7}) { // height, width: 60000
             // The height's high byte is at sof + 5, after the marker (2), length (2) and
             // precision (1); the width follows at sof + 7. 0xEA60 is 60000.
             d[at] = 0xEA;
             d[at + 1] = 0x60;
         }
         return d;
     }},
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedTest, IsRefusedWithAClearError) {
    const Bytes data = GetParam().make(bytesOf(kolvera::schematics::travelSchematicJpeg()));
    try {
        (void)decodeJpeg(data);
        // Returns from the test after recording the failure; KolveraError is caught by hand here
        // because its text is examined too.
        FAIL() << "damaged data decoded without an error";
    } catch (const KolveraError& e) {
        const std::string message = e.what();
        const std::string lead = "The JPEG picture cannot be decoded: ";
        // Searching backwards from position 0 can match only at the very start, so 0 means that
        // the message begins with the lead.
        EXPECT_EQ(message.rfind(lead, 0), 0u) << message;
        EXPECT_GT(message.size(), lead.size() + 3) << "a reason follows: " << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Travel, DamagedTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// Every truncation of the large picture is refused, never shown with grey filler and
// never a crash (run under the sanitizers this also checks that nothing leaks).
TEST(DamagedPictures, EveryTruncationOfTheLargePictureIsRefused) {
    const Bytes good = bytesOf(kolvera::schematics::hoistingSchematicJpeg());
    for (int i = 0; i < 48; ++i) {
        // For 4800 bytes the cuts would fall at 0, 100, ... 4700: the empty input is included and
        // the whole picture never is.
        const std::size_t n = good.size() * i / 48;
        EXPECT_THROW((void)decodeJpeg(cut(good, n)), KolveraError) << "cut at " << n;
    }
}

} // namespace
