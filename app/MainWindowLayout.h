// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls as plain data: names, places and sizes in the
// client area, and captions. The window is built from these rows, and so is
// the start-up yardstick that makes the same window the plain way, so the
// two cannot drift apart. Nothing here needs the window's code.
#pragma once

#include <QRect>

#include <cstddef>
#include <iterator>
#include <string_view>

#include "Exercises.h"
#include "Languages.h"

namespace MainWindowLayout {

// Outer sizes, frame and menu bar included: heights with the keypad hidden
// and shown, and the width.
inline constexpr int HeightWithoutKeypad = 318;
inline constexpr int HeightWithKeypad = 488;
inline constexpr int OuterWidth = 800;

struct Control {
  const char *name;
  QRect geometry;
};

// In their parent: the background panel, the counters and the question on it,
// the log, the answer field, the exercise panel, the two action buttons, and
// the status line (also on the background panel).
inline constexpr Control Panel2{"Panel2", {0, 0, 784, 430}};
inline constexpr Control LabelPreguntes{"LabelPreguntes", {232, 8, 135, 29}};
inline constexpr Control LabelCorrectes{"LabelCorrectes", {520, 8, 136, 29}};
inline constexpr Control LabelOperacio{"LabelOperacio", {264, 72, 9, 37}};
inline constexpr Control MemoCarpeta{"MemoCarpeta", {416, 72, 369, 225}};
inline constexpr Control EditResultat{"EditResultat", {264, 128, 145, 45}};
inline constexpr Control Panel1{"Panel1", {8, 8, 209, 249}};
inline constexpr Control ButtonNou{"ButtonNou", {448, 192, 193, 41}};
inline constexpr Control BitBtnDAcord{"BitBtnDAcord", {264, 192, 145, 41}};
inline constexpr Control LabelAvisRegistre{"LabelAvisRegistre", {232, 240, 545, 28}};

// The on-screen keypad, one row per key in the order the keys are made and
// tabbed through. A key without a caption ("Esborrar") takes it from the
// language texts.
struct Key {
  const char *name;
  const char *caption;
  QRect geometry;
};

// clang-format off
inline constexpr Key KeypadKeys[] = {
    {"Button0",        "0",     {160, 272,  83, 41}},
    {"Button1",        "1",     {264, 272,  89, 41}},
    {"Button2",        "2",     {376, 272,  89, 41}},
    {"Button4",        "4",     {600, 272,  89, 41}},
    {"Button5",        "5",     {160, 328,  81, 41}},
    {"Button6",        "6",     {264, 328,  89, 41}},
    {"Button7",        "7",     {376, 328,  89, 41}},
    {"Button8",        "8",     {488, 328,  89, 41}},
    {"Button9",        "9",     {600, 328,  89, 41}},
    {"Button3",        "3",     {488, 272,  89, 41}},
    {"ButtonEsborrar", nullptr, {160, 384, 161, 41}},
    // Made after the exercise panel and "Nou", ahead of "D'acord".
    {"ButtonMenys",    "-",     { 48, 272,  89, 41}},
};
// clang-format on
// The keys made before the exercise panel: all but the minus key.
inline constexpr std::size_t KeysBeforePanel = std::size(KeypadKeys) - 1;

// The exercise choices, one row per radio button in the order they are made
// and tabbed through. The object name is "RadioButton" and the mode's name.
struct Choice {
  ExerciseMode mode;
  QRect geometry;
  TextKey caption;
};

// clang-format off
inline constexpr Choice ExerciseChoices[] = {
    {ExerciseMode::TS1X,   {8,   8, 177, 17},  TextKey::RadioButtonTS1X},
    {ExerciseMode::TM1X,   {8,  56, 177, 17},  TextKey::RadioButtonTM1X},
    {ExerciseMode::SE1X,   {8, 104, 193, 17},  TextKey::RadioButtonSE1X},
    {ExerciseMode::ME1X,   {8, 128, 185, 17},  TextKey::RadioButtonME1X},
    {ExerciseMode::SE2X,   {8, 200, 193, 17},  TextKey::RadioButtonSE2X},
    {ExerciseMode::ME2X,   {8, 224, 185, 17},  TextKey::RadioButtonME2X},
    {ExerciseMode::S3E1X,  {8, 152, 193, 17},  TextKey::RadioButtonS3E1X},
    {ExerciseMode::M3E1X,  {8, 176, 185, 17},  TextKey::RadioButtonM3E1X},
    {ExerciseMode::TD1X,   {8,  80, 137, 17},  TextKey::RadioButtonTD1X},
    {ExerciseMode::TR1X,   {8,  32, 145, 17},  TextKey::RadioButtonTR1X},
};
// clang-format on

// A key's row by its name and a choice's row by its mode, for tables that
// bind them to the window's members. A name or mode without a row stops the
// build.
constexpr const Key &KeyNamed(std::string_view name) {
  for (const Key &key : KeypadKeys)
    if (name == key.name)
      return key;
  throw "a key without a row";
}

constexpr const Choice &ChoiceOf(ExerciseMode mode) {
  for (const Choice &choice : ExerciseChoices)
    if (choice.mode == mode)
      return choice;
  throw "an exercise without a row";
}

} // namespace MainWindowLayout
