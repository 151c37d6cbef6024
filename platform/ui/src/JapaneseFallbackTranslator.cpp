// SPDX-License-Identifier: Apache-2.0
#include "JapaneseFallbackTranslator.h"

#include <string_view>

namespace ui {
namespace {

struct Word {
    std::string_view context;
    std::string_view source;
    std::string_view japanese;
};

// The kinds of entry the file dialog's list shows beside a file's own type.
constexpr Word kWords[] = {
    {"QAbstractFileIconProvider", "Folder", "フォルダ"},
    {"QAbstractFileIconProvider", "Drive", "ドライブ"},
    {"QAbstractFileIconProvider", "Shortcut", "ショートカット"},
};

}  // namespace

QString JapaneseFallbackTranslator::translate(const char* context, const char* sourceText,
                                              const char* /*disambiguation*/, int /*n*/) const {
    if (context == nullptr || sourceText == nullptr) {
        return {};
    }
    for (const Word& word : kWords) {
        if (word.context == context && word.source == sourceText) {
            return QString::fromUtf8(word.japanese.data(), static_cast<qsizetype>(word.japanese.size()));
        }
    }
    return {};
}

}  // namespace ui
