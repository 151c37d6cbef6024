// SPDX-License-Identifier: Apache-2.0
// make-test-label: draws the test label, bitmap 191 of the remote panel, and
// writes it as a 24-bit bottom-up BMP file.
//
//   make-test-label GOTHIC_FONT_FILE OUTPUT.bmp
//
// The label is 1244 x 707 pixels, black on white (pure black and pure white
// only, as the thermal printer prints): the heading "印刷試験" above a frame
// that holds a Code 39 bar code of "*ABCDEF*" with its text, the word
// "ゴシック" in a large Gothic face, a Code 128 bar code with the digits
// "12345678901234567890" under it, and a QR code at the right. The bar codes
// come from the zint library. The output depends only on the font file and
// the libraries' versions: the same inputs give the same bytes.
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <zint.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1244;
constexpr int kHeight = 707;

struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

struct Barcode {
    int symbology = 0;
    std::string data;
    float scale = 1.0f;    // zint draws 2 pixels per module at scale 1
    float height = 0.0f;   // bar height in modules (linear codes)
    int quietModules = 0;  // white space left and right, in modules
};

// The bar code as an image, black on white; a null image when zint refuses it.
QImage drawBarcode(const Barcode& barcode) {
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) {
        return {};
    }
    symbol->symbology = barcode.symbology;
    symbol->scale = barcode.scale;
    symbol->whitespace_width = barcode.quietModules;
    symbol->whitespace_height = 1;
    if (barcode.height > 0) {
        symbol->height = barcode.height;
    }
    symbol->show_hrt = 1;
    const auto* data = reinterpret_cast<const unsigned char*>(barcode.data.data());
    if (ZBarcode_Encode_and_Buffer(symbol.get(), data, static_cast<int>(barcode.data.size()), 0) >=
        ZINT_ERROR) {
        std::fprintf(stderr, "make-test-label: zint: %s\n", symbol->errtxt);
        return {};
    }
    QImage image(symbol->bitmap_width, symbol->bitmap_height, QImage::Format_RGB888);
    for (int y = 0; y < symbol->bitmap_height; ++y) {
        const unsigned char* row = symbol->bitmap + static_cast<std::size_t>(y) * symbol->bitmap_width * 3;
        std::copy(row, row + symbol->bitmap_width * 3, image.scanLine(y));
    }
    return image;
}

QFont gothic(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Pure black or pure white, as printed.
void toBlackAndWhite(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qGray(image.pixel(x, y)) < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xff));
    }
}

// BMP file: 14-byte file header, 40-byte info header (24 bits, uncompressed,
// no resolution, no colour table), rows bottom-up, blue-green-red.
std::vector<std::uint8_t> bmpBytes(const QImage& image) {
    const std::uint32_t stride = (static_cast<std::uint32_t>(image.width()) * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = stride * static_cast<std::uint32_t>(image.height());
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, 14 + 40 + pixelBytes);
    put32(out, 0);
    put32(out, 14 + 40);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(image.width()));
    put32(out, static_cast<std::uint32_t>(image.height()));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);  // BI_RGB
    put32(out, pixelBytes);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (int y = image.height() - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            out.push_back(static_cast<std::uint8_t>(qBlue(pixel)));
            out.push_back(static_cast<std::uint8_t>(qGreen(pixel)));
            out.push_back(static_cast<std::uint8_t>(qRed(pixel)));
        }
        out.resize(rowStart + stride, 0);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: make-test-label GOTHIC_FONT_FILE OUTPUT.bmp\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int fontId = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1]));
    if (fontId < 0) {
        std::fprintf(stderr, "make-test-label: cannot load the font %s\n", argv[1]);
        return 1;
    }
    const QString family = QFontDatabase::applicationFontFamilies(fontId).constFirst();

    const QImage code39 = drawBarcode({BARCODE_CODE39, "ABCDEF", 2.0f, 22.0f, 10});
    const QImage code128 = drawBarcode({BARCODE_CODE128, "12345678901234567890", 2.0f, 22.0f, 10});
    const QImage qr = drawBarcode({BARCODE_QRCODE, "KVT Tagstamper T410 TEST PRINT", 6.0f, 0.0f, 4});
    if (code39.isNull() || code128.isNull() || qr.isNull()) {
        return 1;
    }

    QImage label(kWidth, kHeight, QImage::Format_RGB32);
    label.fill(Qt::white);
    {
        QPainter painter(&label);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setPen(Qt::black);
        painter.setFont(gothic(family, 64));
        painter.drawText(QRect(40, 12, 600, 80), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("印刷試験"));

        const QRect frame(24, 100, kWidth - 48, kHeight - 124);
        painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), 5), Qt::black);
        painter.fillRect(QRect(frame.left(), frame.bottom() - 4, frame.width(), 5), Qt::black);
        painter.fillRect(QRect(frame.left(), frame.top(), 5, frame.height()), Qt::black);
        painter.fillRect(QRect(frame.right() - 4, frame.top(), 5, frame.height()), Qt::black);

        painter.drawImage(QPoint(48, 120), code39);
        painter.setFont(gothic(family, 120));
        painter.drawText(QRect(56, 252, 700, 150), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("ゴシック"));
        painter.drawImage(QPoint(48, frame.bottom() - 16 - code128.height()), code128);
        painter.drawImage(QPoint(frame.right() - 24 - qr.width(), frame.center().y() - qr.height() / 2), qr);
    }
    toBlackAndWhite(label);

    const std::vector<std::uint8_t> bytes = bmpBytes(label);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "make-test-label: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
