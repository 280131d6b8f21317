package com.gulptown.host;

public class GamePlayer {
    public static Object currentActivity = createActivity();

    public static native void sendMessage(String object, String method, String text);

    /** A test takes the activity away by leaving its class off the class path. */
    private static Object createActivity() {
        try {
            return Class.forName("com.gulptown.test.Activity").getConstructor().newInstance();
        } catch (ReflectiveOperationException missing) {
            return null;
        }
    }
}
