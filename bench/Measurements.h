#pragma once

// Each of these prints its rows. It throws `std::runtime_error` when the work that it timed did not have its effect.

void MeasureParameterWrite();
void MeasureEqualiserDrag();
void MeasureSoundModeClick();
void MeasureFullPresetClick();
void MeasureOpening();
void MeasureIdleCalls();
void MeasureIdleHost();
void MeasureBlobReading();
