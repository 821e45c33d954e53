#pragma once

// Controls that no layout class names. They behave as their bases do, and hold their data for a plug-in that derives
// its own from them.

#include "framework/controls/Timer.h"
#include "framework/controls/Toggle.h"

class CButton_X : public cControl_X
{
public:
    using cControl_X::cControl_X;
};

class CRadioButton_X : public cControl_X
{
public:
    using cControl_X::cControl_X;
};

class CScroller : public cControl_X
{
public:
    using cControl_X::cControl_X;
};

/// A toggle that its timer, once started, presses again and again.
class CIncDec : public CToggle_X, public KCTimer
{
public:
    using CToggle_X::CToggle_X;

    virtual BUFFER_HEADER* UpdateValue() { return AcceptsInput() ? Press() : nullptr; }
    void YourCallbackFunc() override { GetAlg()->SendBuffers(UpdateValue()); }
};

/// Chooses the left channel, the right one, or both.
class CLRB_X : public cControl_X
{
public:
    using cControl_X::cControl_X;

    BUFFER_HEADER* MouseDragSelf(KCEventData*, double, double, KURect<double>*) override { return nullptr; }

    short GetCurrentChan() const { return m_currentChannel; }
    bool AreBothChannelsLinked() const { return m_bothLinked; }

protected:
    short m_currentChannel = 0;
    bool m_bothLinked = false;
};

class X_CMultiField : public cControl_X
{
public:
    using cControl_X::cControl_X;

    bool AreAllFieldsSelected() const { return m_selectedFields == m_fieldValues.size(); }

protected:
    std::vector<long> m_fieldValues;
    uint32_t m_selectedFields = 0;
};
