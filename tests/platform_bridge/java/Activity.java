package com.gulptown.test;

import com.gulptown.host.GamePlayer;

public class Activity {
    public String getChannel() { return "activity"; }
    public boolean isSupportExit() { return true; }
    public int getNetState() { return 4; }
    public void showToast(String text) { GamePlayer.sendMessage("Test", "showToast", text); }
}
