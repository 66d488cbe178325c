#pragma once

#include "battle/flow/ai/ai_task_base.h"
#include "engine/scene/singleton.h"

namespace QEL::Stavik::DynamicAI {

namespace AIConstants {
inline constexpr char AI_TASKS_PATH[] = "DynamicAI/Tasks/";
inline constexpr char AI_WEIGHTINGS_PATH[] = "DynamicAI/Weightings/";
}  // namespace AIConstants

/// Keeps the designers' tasks and weightings for the length of a battle, and runs a task when an actor must decide.
class AIManager : public Singleton<AIManager> {
public:
    void LoadTasks();
    void LoadWeightings();

    /// Empty when no such task is loaded.
    template<class T>
    Ptr<AITaskResultBase> StartTask(const Ptr<AIInterestBase>& source) const
    {
        const Ref<T> task = GetTask<T>();
        return task ? task->Run(source) : nullptr;
    }

    template<class T>
    Ref<T> GetTask() const
    {
        return FirstOfType<T>(TaskRepository);
    }

    template<class T>
    Ref<T> GetWeighting() const
    {
        return FirstOfType<T>(WeightingRepository);
    }

    List<Ref<AITaskBase>> TaskRepository;
    List<Ref<AIWeightingBase>> WeightingRepository;

protected:
    void OnCreated() override;

private:
    template<class T, class Entry>
    static Ref<T> FirstOfType(const List<Ref<Entry>>& repository)
    {
        return repository.Find([](const Ref<Entry>& entry) { return entry.template Is<T>(); }).template As<T>();
    }
};

}  // namespace QEL::Stavik::DynamicAI

using QEL::Stavik::DynamicAI::AIManager;
