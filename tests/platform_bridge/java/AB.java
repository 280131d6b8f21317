package androidx.appcompat.app.nat.kq;

public class AB {
    public static String getChannel() { return "fallback"; }
}
