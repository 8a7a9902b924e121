/*
 * Connects a take area to the shared progress viewer: the area's collecting event becomes the base
 * class's change notice, and the base reads status and progress straight from the area.
 */
#pragma once
// The fill over a take area that shows how far the next take has come.
#include "core/items/ProgressViewerBase.h"
#include "core/items/TakeItemArea.h"

namespace shopfloor {

class TakeItemProgressViewer : public ProgressViewerBase {
public:
    static void Describe(engine::Fields<TakeItemProgressViewer>& f) {
        DescribeViewer(f);
        f.Field("_takeItemArea", &TakeItemProgressViewer::_takeItemArea).Required();
    }

protected:
    void Subscribe() override {
        if (_takeItemArea)
            _takeItemArea->CollectingStatusChangedEvent.Add(this, &TakeItemProgressViewer::OnCollectingStatusChanged);
    }
    // Mirrors Subscribe with the same object and method, and does nothing if the area is already
    // gone.
    void Unsubscribe() override {
        if (_takeItemArea)
            _takeItemArea->CollectingStatusChangedEvent.Remove(this,
                                                               &TakeItemProgressViewer::OnCollectingStatusChanged);
    }
    // Without an area the viewer reads as idle, with progress 0.
    bool ReadStatus() const override { return _takeItemArea && _takeItemArea->IsCollecting(); }
    float ReadProgress() const override { return _takeItemArea ? _takeItemArea->TakeProgress() : 0.0f; }

private:
    void OnCollectingStatusChanged() { OnStatusChanged(); }

    engine::Ref<TakeItemArea> _takeItemArea;
};

}  // namespace shopfloor
