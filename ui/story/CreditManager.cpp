/*
 * Shows one credits page at a time under a state graph's control: CheckFinished only reports by
 * event whether pages remain, and the registered commands let the graph turn, reset or hide them.
 */
#include "ui/story/CreditManager.h"

#include "engine/core/Log.h"
#include "engine/fsm/FsmCommands.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/ui/Views.h"

namespace TamselPuzzle {

void CreditManager::Awake() {
    _inst = this;
    _currentPage = 0;
    _showPage();
}

void CreditManager::Start() {
    _fsm = gameObject()->GetComponent<engine::FsmRunner>();
}

void CreditManager::OnDestroy() {
    // A newer instance may have taken over _inst in its Awake, so only the current owner clears
    // it.
    if (_inst == this) _inst = nullptr;
}

void CreditManager::_showPage() {
    for (std::size_t k = 0; k < pageList.size(); ++k)
        if (pageList[k]) pageList[k]->SetActive(static_cast<int>(k) == _currentPage);
}

void CreditManager::ResetPage() {
    if (!_inst) return;
    _inst->_currentPage = 0;
    _inst->_showPage();
}

void CreditManager::NextPage() {
    if (!_inst) return;
    ++_inst->_currentPage;
    _inst->_showPage();
}

void CreditManager::CheckFinished() {
    if (!_inst || !_inst->_fsm) return;
    // With three pages, page 1 gives 2 < 3, so more follow; page 2 gives 3 < 3, so the credits are
    // finished.
    const bool more = _inst->_currentPage + 1 < static_cast<int>(_inst->pageList.size());
    _inst->_fsm->SendEvent(more ? _inst->creditNotFinishedEvent : _inst->creditFinishedEvent);
}

void CreditManager::RegisterCommands() {
    engine::FsmCommands::Register("CreditManager.ResetPage", [] { ResetPage(); });
    engine::FsmCommands::Register("CreditManager.NextPage", [] { NextPage(); });
    engine::FsmCommands::Register("CreditManager.CheckFinished", [] { CheckFinished(); });
    engine::FsmCommands::Register("CreditManager.HideView",
                                  [] { engine::Views::Hide("General", kViewName, false); });
}

}  // namespace TamselPuzzle
