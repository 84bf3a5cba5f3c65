#include "schematics/jpegdecode.h"

#include "core/errors.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
#include <string>

namespace kolvera::schematics {

namespace {

// libjpeg reports a fatal error through error_exit, which must not return. It leaves
// here with longjmp back to the step that called into libjpeg. Warnings about damaged
// data (premature end of data, corrupt entropy data, extraneous bytes) go through
// emit_message; they are escalated to errors so a damaged picture is refused instead
// of being shown with grey filler.
struct ErrorManager {
    jpeg_error_mgr pub; // first member: libjpeg sees only this part
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void errorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void emitMessage(j_common_ptr cinfo, int msgLevel) {
    if (msgLevel < 0)
        errorExit(cinfo); // a warning: the data are damaged
    // Trace messages (msgLevel >= 0) are of no interest.
}

struct Decoder {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    const char* refusal; // our own reason for stopping, when not libjpeg's
};

// The steps below call libjpeg and are the only places it can longjmp to. Each sets
// its own jump point and holds only trivially destructible locals, so jumping out of
// libjpeg skips no destructor. On failure they return false and the message is in
// d.err.message (or d.refusal).

bool createStep(Decoder& d) {
    if (setjmp(d.err.jump))
        return false;
    jpeg_create_decompress(&d.cinfo);
    return true;
}

bool headerStep(Decoder& d, const unsigned char* data, unsigned long size) {
    if (setjmp(d.err.jump))
        return false;
    jpeg_mem_src(&d.cinfo, data, size);
    jpeg_read_header(&d.cinfo, TRUE);
    if (d.cinfo.image_width > static_cast<JDIMENSION>(kMaxJpegSide) ||
        d.cinfo.image_height > static_cast<JDIMENSION>(kMaxJpegSide)) {
        d.refusal = "the picture's stated size is implausibly large";
        return false;
    }
    d.cinfo.out_color_space = JCS_RGB; // three 8-bit components per pixel
    jpeg_start_decompress(&d.cinfo);
    if (d.cinfo.output_components != 3) {
        d.refusal = "the picture cannot be converted to RGB";
        return false;
    }
    return true;
}

bool pixelStep(Decoder& d, unsigned char* pixels, std::size_t bytesPerLine) {
    if (setjmp(d.err.jump))
        return false;
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
        JSAMPROW row = pixels + d.cinfo.output_scanline * bytesPerLine;
        jpeg_read_scanlines(&d.cinfo, &row, 1);
    }
    jpeg_finish_decompress(&d.cinfo);
    return true;
}

// Releases libjpeg's memory on every way out, also after a longjmp (libjpeg allows
// destroying an object in any state once it was set to zero before creation).
class DecoderGuard {
public:
    explicit DecoderGuard(Decoder& d) : m_d(d) {}
    ~DecoderGuard() { jpeg_destroy_decompress(&m_d.cinfo); }
    DecoderGuard(const DecoderGuard&) = delete;
    DecoderGuard& operator=(const DecoderGuard&) = delete;

private:
    Decoder& m_d;
};

[[noreturn]] void fail(const Decoder& d) {
    const std::string reason = d.refusal ? d.refusal : d.err.message;
    throw KolveraError("The JPEG picture cannot be decoded: " + reason);
}

} // namespace

QImage decodeJpeg(std::span<const unsigned char> data) {
    Decoder d{};
    d.cinfo.err = jpeg_std_error(&d.err.pub);
    d.err.pub.error_exit = errorExit;
    d.err.pub.emit_message = emitMessage;
    DecoderGuard guard(d);

    if (!createStep(d)) // creation keeps the err pointer set above
        fail(d);
    if (data.empty()) {
        d.refusal = "no data";
        fail(d);
    }
    if (!headerStep(d, data.data(), static_cast<unsigned long>(data.size())))
        fail(d);

    QImage image(static_cast<int>(d.cinfo.output_width), static_cast<int>(d.cinfo.output_height),
                 QImage::Format_RGB888);
    if (image.isNull()) {
        d.refusal = "not enough memory for the picture";
        fail(d);
    }
    if (!pixelStep(d, image.bits(), static_cast<std::size_t>(image.bytesPerLine())))
        fail(d);
    return image;
}

} // namespace kolvera::schematics
