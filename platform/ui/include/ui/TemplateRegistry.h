// SPDX-License-Identifier: Apache-2.0
#pragma once
// The program's dialog templates, found by their numeric id as resources are.
// A program registers its tables once at start-up (before the first dialog is
// built); tests register the templates they use.

#include "ui/DialogTemplate.h"

namespace ui {

class TemplateRegistry {
public:
    // Registers a template under its id; a later one with the same id replaces
    // it. The template must outlive every use (constant tables do).
    static void add(const DialogTemplate& dialogTemplate);
    // The template with that id, or nullptr.
    static const DialogTemplate* find(int templateId);
    // The template with that id; one that was never registered stops the
    // program (MissingResource.h).
    static const DialogTemplate& require(int templateId);
};

}  // namespace ui
