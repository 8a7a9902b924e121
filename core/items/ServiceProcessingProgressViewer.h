/*
 * Connects a processing source to the shared progress viewer: the source's status event is turned
 * into the base class's change notice, and the base's two read hooks are answered from the
 * source's current state.
 */
#pragma once
// The fill over a service station that shows how much of the current
// processing is left.
#include "core/items/ProgressViewerBase.h"
#include "core/items/IProcessingProgress.h"

namespace shopfloor {

class ServiceProcessingProgressViewer : public ProgressViewerBase {
public:
    static void Describe(engine::Fields<ServiceProcessingProgressViewer>& f) {
        DescribeViewer(f);
        f.Field("_clientService", &ServiceProcessingProgressViewer::_clientService).Required();
    }

protected:
    void Subscribe() override {
        if (_clientService) {
            _clientService->ProcessingStatusChanged().Add(this,
                                                          &ServiceProcessingProgressViewer::OnProcessingStatusChanged);
        }
    }
    // Must name the same object and method as Subscribe, or the handler would stay attached.
    void Unsubscribe() override {
        if (_clientService) {
            _clientService->ProcessingStatusChanged().Remove(
                this, &ServiceProcessingProgressViewer::OnProcessingStatusChanged);
        }
    }
    // A missing source reads as not processing, and its progress as 0.
    bool ReadStatus() const override { return _clientService && _clientService->IsProcessing(); }
    float ReadProgress() const override { return _clientService ? _clientService->ProcessingProgress() : 0.0f; }

private:
    // The event's flag is dropped; the state is available through ReadStatus.
    void OnProcessingStatusChanged(bool) { OnStatusChanged(); }

    engine::Ref<IProcessingProgress> _clientService;
};

}  // namespace shopfloor
