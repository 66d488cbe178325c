#pragma once

#include "core/safe_int.h"

/// The numbers of a combatant. Effects read and change them by id, through `ActorAttributeMappings`.
struct ActorStats {
    SafeInt Health;
    SafeInt MaxHealth;
    SafeInt Shield;  ///< Takes damage before health does.
    SafeInt MaxShield;  ///< The size of the shield when it was given.

    SafeInt Initiative;
    SafeInt Strength;
    SafeInt Defense;
    SafeInt Evasion;
    SafeInt Luck;

    // The five above as they were before any effect changed them.
    SafeInt InitialInitiative;
    SafeInt InitialStrength;
    SafeInt InitialDefense;
    SafeInt InitialEvasion;
    SafeInt InitialLuck;

    // In percent.
    SafeInt ArmDamageReduction;
    SafeInt IntDamageReduction;
    SafeInt DexDamageReduction;
    SafeInt StrDamageReduction;
    SafeInt MeleeDamageReduction;
    SafeInt RangedDamageReduction;
    SafeInt MissChance;

    SafeInt CriticalMitigation;
    SafeInt CriticalDamage;
    SafeInt PowerBoost;
    SafeInt AttackBoost;
    SafeInt Thorns;

    // 0 or 1.
    SafeInt PrecisionCount;
    SafeInt CritPrecisionCount;
    SafeInt ProtectCount;
    SafeInt Sleep;

    SafeInt StunCount;  ///< Stunned turns still to serve.
    SafeInt TurnGauge;
    SafeInt RibbonMovement;  ///< The slots by which the next turn is about to move, from -1 to 1.
    SafeInt GenericActionCount;  ///< Keeps the action ids of the actor's own outputs apart.

    // Each failed draw makes the next more likely, which evens out streaks of luck.
    SafeInt CriticalPseudoCounter = 1;
    SafeInt DamageEvasionPseudoCounter = 1;
    SafeInt AilmentEvasionPseudoCounter = 1;
};
