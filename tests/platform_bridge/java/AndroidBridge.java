package com.pelorin.game;

import com.gulptown.host.GamePlayer;
import java.util.HashMap;
import java.util.TreeMap;

/** Reports each call back as a message. A call with other argument types than these finds no method. */
public class AndroidBridge {
    public static String getChannel() { return "bridge"; }
    public static String getAppid() { return "应用😀"; }
    public static String getPrjid() { return null; }
    public static int getBannerHeight(String position) { return -position.length(); }
    public static boolean isAdReady(String position) { return !position.equals("unready"); }
    public static void applicationExit() { throw new IllegalStateException("not now"); }

    public static void TJCustomEvent(String event) { report(event); }
    public static void TJCustomEvent(String event, HashMap<String, String> map) { report(event, sorted(map)); }
    public static void showToast(String text) { report(text, text.codePointCount(0, text.length())); }
    public static void shockPhoneTime(long milliseconds) { report(milliseconds); }
    public static void openClientCenter(String title, String id, boolean flag) { report(title, id, flag); }

    public static void openYsAd(String position, int width, int height, int x, int y, int one) {
        report(position, width, height, x, y, one);
    }

    public static void notifyNotification(int id, String body, long date, int unit, HashMap<String, String> info) {
        report(id, body, date, unit, sorted(info));
    }

    /** Answers from a thread of its own, as ad networks do. */
    public static void openAd(String position) throws InterruptedException {
        String answer = "{\"adName\":\"" + position + "\",\"adResult\":" + (position.equals("good") ? 0 : 1) + "}";
        Thread network = new Thread(() -> GamePlayer.sendMessage("ADManager", "VideoCallBack", answer));
        network.start();
        network.join();
    }

    private static Object sorted(HashMap<String, String> map) {
        return map == null ? null : new TreeMap<>(map);
    }

    private static void report(Object... arguments) {
        GamePlayer.sendMessage("Test", "report", java.util.Arrays.toString(arguments));
    }
}
