#include "progression/fyber_utils.h"

#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"

namespace UI::FyberUtils {

bool IsOfferWallEnabled()
{
    return Tables()->Constants->GetIntConstant("should_show_video_ad_on_store") == 0;
}

}  // namespace UI::FyberUtils
