#pragma once

#include "ui/patterns/Tree.h"

inline const TreeTable activityTree{"vo_Activity", "ActivityId", "ActivityName", "فعالیت ها"};
inline const TreeTable skillTree{"vo_Skill", "SkillId", "SkillName", "مهارت ها"};
