// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form.h"
#include "runtime/forms/message_box.h"

#include <QString>
#include <string_view>

namespace runtime::qt {

// The pictures the forms show and the program's icon are resources in this
// folder.
inline constexpr char picturesFolder[] = ":/pictures/";

// Makes the program's forms as Qt windows (FormWindow), each with the
// program's icon in its frame: the picture `icon`.png of the pictures
// folder, none where `icon` is empty.
class FormWindows final : public Forms
{
public:
    explicit FormWindows(MessageBoxes& boxes, std::string_view icon = {});

    std::unique_ptr<Form> create(const FormDef& form, FormEvents events) override;

private:
    MessageBoxes& boxes_;
    QString icon_;
};

} // namespace runtime::qt
